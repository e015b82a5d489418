// A row's total as the grids show it: quantity × price less the discount,
// rounded once.
#include "dav/core/sale/itemgrid.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

text::Currency money(const char *plain) { return *text::Currency::parse(plain); }

TEST(RowTotal, IsTheExactProductRoundedOnceToCents)
{
    struct Case {
        const char *quantidade, *preco, *desconto, *total;
    };
    const Case cases[] = {
        {"0.112", "19.99", "10", "2.01"},  // 2,014992; the product rounded first gave 2,02
        {"0.12", "12.99", "15", "1.32"},   // 1,32498; rounded first 1,33
        {"0.165", "0.03", "0", "0"},       // 0,00495; at four decimals 0,0050, shown 0,01
        {"1.001", "10.995", "0", "11.01"},  // 11,005995
        {"3", "0.335", "0", "1.01"},        // 1,005: a shown half goes up
        {"0.125", "0.04", "0", "0.01"},     // 0,005
        {"2.5", "0.001", "0", "0"},         // 0,0025
        {"1", "10", "5.555", "9.44"},       // 9,4445
        {"1", "10.01", "0.05", "10"},       // 10,004995
        {"0.7", "1.4999", "0", "1.05"},     // 1,04993
        {"2", "10", "", "20"},
        {"-3", "1.005", "0", "-3.02"},      // -3,015: away from zero
    };
    for (const Case &c : cases) {
        const text::Currency desconto = *c.desconto ? money(c.desconto) : text::Currency();
        EXPECT_EQ(dav::rowTotal(money(c.quantidade), money(c.preco), desconto), money(c.total))
            << c.quantidade << " x " << c.preco << " less " << c.desconto;
    }
}

TEST(RowTotal, ATotalBeyondTheMoneyTypeThrows)
{
    EXPECT_THROW(dav::rowTotal(money("999999999999"), money("99999999")), std::overflow_error);
}

}  // namespace
