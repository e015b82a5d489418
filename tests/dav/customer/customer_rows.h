#pragma once
// The rows the customer tests write: customers, receivables, held cheques,
// sales and settled notes, on top of either DAV fixture. Today is 13/03/2025
// in both.

#include "platform/fb/value.h"
#include "platform/text/currency.h"
#include "tests/dav/support/davtest.h"
#include "tests/support/printers.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

inline const QDate kHojeCliente(2025, 3, 13);

// A CLIENTES row; what a test leaves alone is a complete, active record.
struct ClienteRow {
    int codigo = 0;
    QString nome;
    QString razSocial{};
    QString cpf = QStringLiteral("529.982.247-25");
    QString endereco = QStringLiteral("RUA DOS IPÊS, 45");
    QString bloquear = QStringLiteral("NORMAL");
    QString desativar = QStringLiteral("NAO");
    std::optional<QDate> dataCompra{};
    std::optional<text::Currency> limite{};
    std::optional<int> codLocal{};
    QString perfil = QStringLiteral("B");
    QString obs{};
    QString obsBloq{};
};

inline fb::Value orNull(const std::optional<QDate> &v) { return v ? fb::Value(*v) : fb::Value(); }
inline fb::Value orNull(const std::optional<text::Currency> &v) { return v ? fb::Value(*v) : fb::Value(); }
inline fb::Value orNull(const std::optional<int> &v) { return v ? fb::Value(int64_t{*v}) : fb::Value(); }

// The rows, through the fixture's own attachment.
template <class Fixture>
class WithCustomers : public Fixture {
protected:
    using Fixture::Fixture;

    void addCliente(const ClienteRow &c)
    {
        this->exec(QStringLiteral("INSERT INTO CLIENTES (CODIGO, NOME, RAZSOCIAL, CPF, ENDERECO, BLOQUEAR, DESATIVAR, "
                                  "DATACOMPRA, LIMITECOMPRA, CODLOCAL, PERFIL, TELEFONE, BAIRRO, CIDADE, ESTADO, CEP, "
                                  "DATACADASTRO, OBS, OBSBLOQ) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '(31) 3333-0000', 'CENTRO', "
                                  "'BELO HORIZONTE', 'MG', '30180-100', DATE '2024-02-10', ?, ?)"),
                   {int64_t{c.codigo}, c.nome, c.razSocial.isEmpty() ? c.nome : c.razSocial, c.cpf, c.endereco,
                    c.bloquear, c.desativar, orNull(c.dataCompra), orNull(c.limite), orNull(c.codLocal), c.perfil,
                    c.obs, c.obsBloq});
    }
    // An open receivable (PREVBAIXA NULL) unless `prevBaixa` is given.
    void addConta(int codcli, const QDate &vencimento, const char *valor, const QString &prevBaixa = {})
    {
        this->exec(QStringLiteral("INSERT INTO CONTREC (CONTLANC, CODCLI, DATAVENC, VALOR, PREVBAIXA) "
                                  "VALUES (GEN_ID(CONTREC_CONTLANC_GEN, 1), ?, ?, ?, ?)"),
                   {int64_t{codcli}, vencimento, money(valor), prevBaixa.isEmpty() ? fb::Value() : fb::Value(prevBaixa)});
    }
    // A held cheque (MARCAR NULL) unless `marcar` is given.
    void addCheque(int codcli, const QDate &vencimento, const char *valor, const QString &situacao,
                   const QString &marcar = {})
    {
        this->exec(QStringLiteral("INSERT INTO CHEQUE_PRE (CODIGO, CODCLI, DATAVENC, VALOR, SITUACAO_CHEQUE, MARCAR) "
                                  "VALUES (GEN_ID(CHEQUE_PRE_CODIGO_GEN, 1), ?, ?, ?, ?, ?)"),
                   {int64_t{codcli}, vencimento, money(valor), situacao,
                    marcar.isEmpty() ? fb::Value() : fb::Value(marcar)});
    }
    void addVenda(int numero, int codcli, const QDate &data)
    {
        this->exec(QStringLiteral("INSERT INTO MOV (NUMERO, CODC, DATAMOV) VALUES (?, ?, ?)"),
                   {int64_t{numero}, int64_t{codcli}, data});
    }
    void addLocal(int codigo, int setor)
    {
        this->exec(QStringLiteral("INSERT INTO LOCAL (CODIGO, CODSETOR) VALUES (?, ?)"),
                   {int64_t{codigo}, int64_t{setor}});
    }
    void setSwitches(std::initializer_list<const char *> siglas, const QString &status = QStringLiteral("SIM"))
    {
        for (const char *sigla : siglas) this->setSwitch(QString::fromLatin1(sigla), status);
    }
};

// Today minus `days`.
inline QDate diasAtras(int days) { return kHojeCliente.addDays(-days); }
