#pragma once
// The catalogue's tests: the Vitrine fixture with the suite's groups,
// subgroups and products as the shops take them, written in a line each.

#include "tests/vitrine/support/vitrinetest.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The rows of a query on a shop's database, each as "a|b|c".
QStringList linhas(const MariaDbDatabase &shop, const QString &sql);

// A product row; what a test leaves out is a product any shop takes.
struct ProdutoTeste {
    int codigo = 0;
    QString descricao{};
    int grupo = 3;
    const char *pvenda = "10.5";
    const char *pvendaEcommerce = "0";
    const char *est1 = "1";
    QString imgEcommerce{};
    QString descComplem{};
    QString desativa = QStringLiteral("NAO");
    QString enviaEcommerce = QStringLiteral("SIM");
    std::optional<int> subgrupo{};
    std::optional<const char *> precoPromocao{};
    QDateTime dataAtualizacao = QDateTime(QDate(2025, 11, 3), QTime(9, 30));
};

class CatalogTest : public VitrineTest {
protected:
    explicit CatalogTest(std::optional<QDateTime> now = std::nullopt) : VitrineTest(std::move(now)) {}

    void grupo(int codigo, const QString &descricao, const QString &envia = QStringLiteral("SIM"));
    void subgrupo(int codigo, const QString &descricao, std::optional<int> grupo,
                  const QString &envia = QStringLiteral("SIM"));
    void produto(const ProdutoTeste &p);
    void estoque(int loja, int produto, const char *quantidade);
    // The suite connection of the data module, as a page's handler opens it.
    void conectarSuite() { local.conectar(database.path()); }
};
