#pragma once
// Rows of the stores' MySQL databases as the tests need them: web-shop
// orders with their items, coupons and customers, and restaurant sales
// with their items, products, categories and customers.

#include "tests/support/mariadb.h"

#include <QString>

struct ShopOrder {
    int id = 0;
    QString prefixo = QStringLiteral("1");  // invoice_prefix: its first character is the store
    int estado = 1;
    int cliente = 0;
    QString cnpj, cpf;
    QString total = QStringLiteral("50.00");
    QString formaPagamento = QStringLiteral("Boleto Bancário");
    QString data = QStringLiteral("2026-03-04 10:30:00");
    QString nome = QStringLiteral("Ana");
};
void addShopOrder(const MariaDbDatabase &db, const ShopOrder &order);
void addShopItem(const MariaDbDatabase &db, int order, int product, const QString &name, int quantity,
                 const QString &price, const QString &total);
void addShopCoupon(const MariaDbDatabase &db, int order, const QString &title, const QString &value);

struct ShopCustomer {
    int id = 0;
    QString firstname = QStringLiteral("Ana"), lastname = QStringLiteral("Souza");
    QString cpf, cnpj, rg, razaoSocial, inscricaoEstadual;
    QString city = QStringLiteral("Teresina");
    QString address1 = QStringLiteral("Rua das Flores"), address2 = QStringLiteral(" Centro ");
    QString zone = QStringLiteral("PI");
};
// The customer, its address and the address's zone.
void addShopCustomer(const MariaDbDatabase &db, const ShopCustomer &customer);

void addRestaurantSale(const MariaDbDatabase &db, int id, int customer, const QString &total,
                       const QString &date = QStringLiteral("2026-03-04 12:15:00"));
struct RestaurantProduct {
    int id = 0;
    QString code;
    QString name;
    int category = 1;
    QString cfop = QStringLiteral("5102");
    QString price = QStringLiteral("10.00");
};
void addRestaurantProduct(const MariaDbDatabase &db, const RestaurantProduct &product);
void addRestaurantItem(const MariaDbDatabase &db, int sale, int product, const QString &quantity,
                       const QString &unitPrice, const QString &subtotal);
void addRestaurantCustomer(const MariaDbDatabase &db, int id, const QString &name, const QString &cpf);
void addRestaurantCategory(const MariaDbDatabase &db, int id, const QString &name);
