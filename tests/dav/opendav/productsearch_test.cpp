// The product search of the order layout: how a text is classified, the
// rows of each mode, the rows read as the grid asks for them, the similar
// products, the pictures and the price of a double click.
#include "dav/core/products/productsearch.h"
#include "platform/text/conversionerror.h"
#include "tests/dav/support/davtest.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

using Mode = dav::ProductSearchMode;

class ProductSearch : public DavTest {
protected:
    ProductSearch() : DavTest(QDateTime(QDate(2026, 3, 5), QTime(10, 0)))
    {
        product(100, "PARAFUSO SEXTAVADO", "GERDAU", "PX-10", "A1");
        product(101, "PARAFUSO PHILIPS", "GERDAU", "PX-20", "A2", QStringLiteral("SIM"));
        product(102, "PORCA", "CISER", QString(), "PX-30");
        exec(QStringLiteral("INSERT INTO BARRA (CODBARRA, CODPRO) VALUES ('7891234567895', 100)"));
        exec(QStringLiteral("INSERT INTO BARRA (CODBARRA, CODPRO) VALUES ('7890000000001', 101)"));
    }
    ~ProductSearch() override { dav::IBQueryPesqProdutos.close(); }

    void product(int codigo, const char *descricao, const char *fabricante, const QString &nfabrica,
                 const char *codpeca, const QString &desativa = QStringLiteral("NAO"))
    {
        insertProduct({.codigo = codigo, .descricao = QString::fromUtf8(descricao), .pvenda = money("10")});
        exec(QStringLiteral("UPDATE PRODUTO SET FABRICANTE = ?, NFABRICA = ?, CODPECA = ?, DESATIVA = ? "
                            "WHERE CODIGO = ?"),
             {fabricante, nfabrica.isEmpty() ? fb::Value() : fb::Value(nfabrica), codpeca, desativa,
              int64_t{codigo}});
    }
    std::vector<int> found(Mode mode, const QString &texto)
    {
        dav::searchProducts(dm, mode, texto);
        std::vector<int> codes;
        for (const dav::ProductRecord &p : dav::IBQueryPesqProdutos.rows()) codes.push_back(p.codigo);
        return codes;
    }
};

TEST(ProductSearchText, AnyTextStartingWithTwoDigitsOrOneIsACode)
{
    for (const auto &[text, kind] : std::vector<std::pair<QString, QString>>{{"12", "Codigo"},
                                                                           {"1", "Codigo"},
                                                                           {"1234567", "Codigo"},
                                                                           {"12A", "Codigo"},
                                                                           {"1A", "Descricao"},
                                                                           {"A12", "Descricao"},
                                                                           {"", "Descricao"}})
        EXPECT_EQ(dav::verif_codigo_descricao(text), kind) << text.toStdString();
}

TEST_F(ProductSearch, EachModeFindsItsRowsAndOnlyTheFirstLeavesDeactivatedProductsOut)
{
    struct Case {
        const char *name;
        Mode mode;
        QString texto;
        std::vector<int> codes;
    };
    for (const Case &c : std::vector<Case>{
             {"a code", Mode::CodigoDescricao, "100", {100}},
             {"a deactivated code", Mode::CodigoDescricao, "101", {}},
             {"a 13-digit barcode", Mode::CodigoDescricao, "7891234567895", {100}},
             {"a deactivated product's barcode", Mode::CodigoDescricao, "7890000000001", {}},
             {"part of the description, any case", Mode::CodigoDescricao, "rafuso", {100}},
             {"the maker, deactivated too, by description", Mode::Fabricante, "gerd", {101, 100}},
             {"maker's or part code, by maker's code", Mode::PecaFabricante, "px", {102, 100, 101}},
         })
        EXPECT_EQ(found(c.mode, c.texto), c.codes) << c.name;
}

TEST_F(ProductSearch, ACodeThatIsNoNumberFailsTheSearch)
{
    EXPECT_THROW(found(Mode::CodigoDescricao, "12A"), text::ConversionError);
    EXPECT_THROW(found(Mode::CodigoDescricao, "1234567X9"), text::ConversionError);
    EXPECT_FALSE(dav::IBQueryPesqProdutos.isOpen());
}

TEST_F(ProductSearch, TheRowsAreReadAsTheGridAsksForThem)
{
    for (int i = 0; i < 70; ++i)
        insertProduct({.codigo = 1000 + i, .descricao = QStringLiteral("ITEM %1").arg(i, 3, 10, QLatin1Char('0'))});
    dav::searchProducts(dm, Mode::CodigoDescricao, QStringLiteral("ITEM"));
    EXPECT_EQ(dav::IBQueryPesqProdutos.rows().size(), 30u);
    EXPECT_TRUE(dav::IBQueryPesqProdutos.canFetchMore());
    EXPECT_EQ(dav::IBQueryPesqProdutos.fetchMore(30), 30);
    EXPECT_EQ(dav::IBQueryPesqProdutos.fetchMore(30), 10);
    EXPECT_FALSE(dav::IBQueryPesqProdutos.canFetchMore());
    EXPECT_EQ(dav::IBQueryPesqProdutos.rows().back().descricao, "ITEM 069");

    // A search closed half-way ends its transaction; the next one starts afresh.
    dav::searchProducts(dm, Mode::CodigoDescricao, QStringLiteral("ITEM"));
    dav::searchProducts(dm, Mode::CodigoDescricao, QStringLiteral("ITEM 06"));
    EXPECT_EQ(dav::IBQueryPesqProdutos.rows().size(), 10u);
}

TEST_F(ProductSearch, TheFloatingListReadsItsRowsAsAskedAndANewSearchEndsThePreviousOne)
{
    for (int i = 0; i < 70; ++i)
        insertProduct({.codigo = 1000 + i, .descricao = QStringLiteral("ITEM %1").arg(i, 3, 10, QLatin1Char('0'))});
    const auto search = [&](const char *text) {
        dav::openProductQuery(dav::searchActiveProducts(dm, QString::fromLatin1(text), dav::ProductTextSearch::StartsWith));
    };
    search("item");
    EXPECT_EQ(dav::IBQueryPesqProdutos.rows().size(), 30u);
    EXPECT_TRUE(dav::IBQueryPesqProdutos.canFetchMore());

    // The same statement again while the first list is read half-way.
    search("item 0");
    EXPECT_EQ(dav::IBQueryPesqProdutos.fetchMore(30), 30);
    EXPECT_EQ(dav::IBQueryPesqProdutos.fetchMore(30), 10);
    EXPECT_FALSE(dav::IBQueryPesqProdutos.canFetchMore());
    EXPECT_EQ(dav::IBQueryPesqProdutos.rows().front().descricao, "ITEM 000");
    EXPECT_EQ(dav::IBQueryPesqProdutos.rows().back().descricao, "ITEM 069");
}

TEST_F(ProductSearch, TheBeginsWithSearchListsEachActiveProductOnceByDescription)
{
    const auto add = [&](int codigo, const fb::Value &descricao, const char *referencia, const char *nfabrica,
                         const char *desativa = "NAO") {
        insertProduct({.codigo = codigo});
        exec(QStringLiteral("UPDATE PRODUTO SET DESCRICAO = ?, REFERENCIA = ?, NFABRICA = ?, DESATIVA = ? "
                            "WHERE CODIGO = ?"),
             {descricao, referencia, nfabrica, desativa, int64_t{codigo}});
    };
    add(200, "ABC PARAFUSO", "ZZ-1", "Z1");
    add(201, "BROCA", "ABC-9", "Z2");             // by its reference
    add(202, "AAA", "ZZ-3", "ABC7");              // by its maker's code
    add(203, "ABC DUPLO", "ABC-1", "ABC8");       // by all three columns
    add(204, fb::Value(), "ABC", "Z4");           // no description: first, as ORDER BY puts it
    add(205, "ABC INATIVO", "ABC-5", "Z5", "SIM");
    add(206, "ZETA", "Z6", "ABCX");
    add(207, "ABD", "ABD", "ABD");
    const auto codes = [&](dav::ProductTextSearch search) {
        std::vector<int> list;
        for (const dav::ProductRecord &p : dav::searchActiveProducts(dm, QStringLiteral("abc"), search).first)
            list.push_back(p.codigo);
        return list;
    };
    EXPECT_EQ(codes(dav::ProductTextSearch::StartsWith), (std::vector<int>{204, 202, 203, 200, 201, 206}));
    EXPECT_EQ(codes(dav::ProductTextSearch::StartsWithDescOrRef), (std::vector<int>{204, 203, 200, 201}));
}

TEST_F(ProductSearch, SimilarProductsShareTheGroupButNotTheProduct)
{
    exec(QStringLiteral("INSERT INTO PRODUTO_SIMILAR (CODIGO, CODIGO_SIMILAR) VALUES (100, 5)"));
    exec(QStringLiteral("INSERT INTO PRODUTO_SIMILAR (CODIGO, CODIGO_SIMILAR) VALUES (102, 5)"));
    exec(QStringLiteral("UPDATE PRODUTO SET DESCMAXPERMITIDO = 10 WHERE CODIGO = 102"));
    dav::BuscarSimilar(dm, QStringLiteral("100"));
    ASSERT_EQ(dav::TQBuscaSimilar.rows().size(), 1u);
    EXPECT_EQ(dav::TQBuscaSimilar.rows()[0].codigo, 102);
    EXPECT_EQ(dav::TQBuscaSimilar.rows()[0].pAvista(), money("9"));
    dav::BuscarSimilar(dm, QStringLiteral("101"));
    EXPECT_FALSE(dav::TQBuscaSimilar.isOpen()) << "no group";
}

TEST_F(ProductSearch, APictureShowsWithItsReducedCopyOnlyWhenThePictureExists)
{
    exec(QStringLiteral("UPDATE PRODUTO SET IMG_ECOMMERCE = 'C:\\IMAGENS\\10.jpg' WHERE CODIGO = 100"));
    exec(QStringLiteral("UPDATE PRODUTO SET IMG_ECOMMERCE = 'C:\\IMAGENS\\11.jpg' WHERE CODIGO = 102"));
    exec(QStringLiteral("UPDATE PRODUTO SET IMG_ECOMMERCE = 'C:\\IMAGENS\\..\\..\\etc\\10.jpg' WHERE CODIGO = 101"));
    const QString picture = root.writeFile(QStringLiteral("drives/c/imagens/10.jpg"), "jpg");
    const QString reduced = root.writeFile(QStringLiteral("drives/c/imagens/10_Reduz.JPG"), "jpg");
    root.writeFile(QStringLiteral("drives/c/imagens/11_Reduz.JPG"), "jpg");
    const dav::ProductPictures both = dav::productPictures(dm, QStringLiteral("100"));
    EXPECT_EQ(both.imagem, picture);
    EXPECT_EQ(both.reduzida, reduced);
    EXPECT_TRUE(dav::productPictures(dm, QStringLiteral("102")).reduzida.isEmpty()) << "only the reduced copy";
    EXPECT_TRUE(dav::productPictures(dm, QStringLiteral("101")).imagem.isEmpty()) << "above the drive";
}

TEST_F(ProductSearch, ADoubleClickTakesThePromotionPriceOnlyInsideItsWindow)
{
    insertProduct({.codigo = 200, .descricao = QStringLiteral("CAFE"), .pvenda = money("12.5"),
                   .promocao = money("9.9"), .promoIni = QDate(2026, 3, 1)});
    insertProduct({.codigo = 201, .descricao = QStringLiteral("CHA"), .pvenda = money("8"), .promocao = money("6"),
                   .promoIni = QDate(2026, 2, 1), .promoFim = QDate(2026, 2, 28)});
    const dav::ListPrice running = dav::listPrice(dm, QStringLiteral("200"));
    EXPECT_EQ(running.unitario, "9,90");
    EXPECT_EQ(running.tabela, "12,50");
    EXPECT_EQ(running.dataFim, "06/03/2026") << "no last day: tomorrow";
    const dav::ListPrice over = dav::listPrice(dm, QStringLiteral("201"));
    EXPECT_EQ(over.unitario, "8,00");
    EXPECT_EQ(over.promocao, "6,00");
}

}  // namespace
