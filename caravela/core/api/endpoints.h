#pragma once
// The addresses of the field-sales service, one builder per endpoint: the
// PHP API (rows 1 to 9: orders, new customers, ids, deactivations) under its
// base, the REST server (rows 10 to 14: company, customers, products,
// prices, staff) under its own. Every value is percent-encoded, so a blank
// in a stamp or the "/" of a CNPJ stays inside its parameter.

#include "caravela/core/api/settings.h"

#include <QString>

namespace caravela {

class FieldSalesUrls {
public:
    explicit FieldSalesUrls(const ApiSettings &settings) : php_(settings.phpBase), rest_(settings.restBase) {}

    // --- PHP API ---
    QString getPedido(const QString &codemp, const QString &datasinc) const;
    QString getPedItem(const QString &pedido) const;
    QString postPedido(const QString &pedido) const;
    QString getVerifPedido(const QString &empresa) const;
    QString getCliNovo(const QString &empresa) const;
    QString upCodCliente(const QString &codemp, const QString &idcli, const QString &codcli) const;
    QString getBuscaForpgto(const QString &empresa) const;
    QString getBuscaIdFunc(const QString &empresa, const QString &codusuario) const;
    QString getDesatProd(const QString &empresa, const QString &codproduto) const;

    // --- REST server ---
    QString empresaCnpj(const QString &cnpj) const;
    QString clientes(const QString &idVendedor) const;
    QString produtos(const QString &idEmpresa) const;
    QString tabelasPv(const QString &idEmpresa) const;
    QString usuarios(const QString &idEmpresa) const;

private:
    QString php_;
    QString rest_;
};

}  // namespace caravela
