#include "tests/vitrine/support/storedata.h"

void addShopOrder(const MariaDbDatabase &db, const ShopOrder &o)
{
    db.exec("INSERT INTO `order` (order_id, invoice_prefix, order_status_id, customer_id, firstname, lastname, "
            "email, cnpj, cpf, payment_city, payment_method, payment_zone, total, date_added) "
            "VALUES (?, ?, ?, ?, ?, 'Souza', 'ana@example.com', ?, ?, 'Teresina', ?, 'Piauí', ?, ?)",
            {o.id, o.prefixo, o.estado, o.cliente, o.nome, o.cnpj.isNull() ? QVariant() : QVariant(o.cnpj),
             o.cpf.isNull() ? QVariant() : QVariant(o.cpf), o.formaPagamento, o.total, o.data});
}

void addShopItem(const MariaDbDatabase &db, int order, int product, const QString &name, int quantity,
                 const QString &price, const QString &total)
{
    db.exec("INSERT INTO order_product (order_id, product_id, name, quantity, price, total) VALUES (?, ?, ?, ?, ?, ?)",
            {order, product, name, quantity, price, total});
}

void addShopCoupon(const MariaDbDatabase &db, int order, const QString &title, const QString &value)
{
    db.exec("INSERT INTO order_total (order_id, code, title, value) VALUES (?, 'coupon', ?, ?)", {order, title, value});
}

void addShopCustomer(const MariaDbDatabase &db, const ShopCustomer &c)
{
    auto orNull = [](const QString &value) { return value.isNull() ? QVariant() : QVariant(value); };
    db.exec("INSERT INTO zone (zone_id, code) VALUES (?, ?)", {c.id, c.zone});
    db.exec("INSERT INTO customer (customer_id, firstname, lastname, email, telephone, cpf, cnpj, rg, razao_social, "
            "inscricao_estadual, data_nascimento, address_id, date_added) "
            "VALUES (?, ?, ?, 'ana@example.com', '(86) 3221-0000', ?, ?, ?, ?, ?, '1990-07-15', ?, "
            "'2025-11-20 09:00:00')",
            {c.id, c.firstname, c.lastname, orNull(c.cpf), orNull(c.cnpj), orNull(c.rg), orNull(c.razaoSocial),
             orNull(c.inscricaoEstadual), c.id});
    db.exec("INSERT INTO address (address_id, customer_id, apelido, numero, address_1, address_2, complemento, city, "
            "postcode, zone_id) VALUES (?, ?, 'Casa', '120', ?, ?, 'Apto 3', ?, '64000-100', ?)",
            {c.id, c.id, c.address1, c.address2, c.city, c.id});
}

void addRestaurantSale(const MariaDbDatabase &db, int id, int customer, const QString &total, const QString &date)
{
    db.exec("INSERT INTO tec_sales (id, date, customer_id, customer_name, total, status) "
            "VALUES (?, ?, ?, 'Cliente', ?, 'paid')",
            {id, date, customer, total});
}

void addRestaurantProduct(const MariaDbDatabase &db, const RestaurantProduct &p)
{
    db.exec("INSERT INTO tec_products (id, code, name, category_id, price, cost, quantity, details, unit, ncm, cest, "
            "cfop, cfop2) VALUES (?, ?, ?, ?, ?, '4.50', '30', 'Prato da casa', 'UN', '2106.90.90', '17.053.00', ?, "
            "'6102')",
            {p.id, p.code, p.name, p.category, p.price, p.cfop});
}

void addRestaurantItem(const MariaDbDatabase &db, int sale, int product, const QString &quantity,
                       const QString &unitPrice, const QString &subtotal)
{
    db.exec("INSERT INTO tec_sale_items (sale_id, product_id, quantity, unit_price, subtotal) VALUES (?, ?, ?, ?, ?)",
            {sale, product, quantity, unitPrice, subtotal});
}

void addRestaurantCustomer(const MariaDbDatabase &db, int id, const QString &name, const QString &cpf)
{
    db.exec("INSERT INTO tec_customers (id, name, endereco, bairro, cidade, codigocidade, estado, cep, phone, cf1, "
            "numero, email) VALUES (?, ?, 'Av. Frei Serafim', 'Centro', 'Teresina', '2211001', 'PI', '64001-020', "
            "'(86) 99999-0000', ?, '500', 'cliente@example.com')",
            {id, name, cpf});
}

void addRestaurantCategory(const MariaDbDatabase &db, int id, const QString &name)
{
    db.exec("INSERT INTO tec_categories (id, name) VALUES (?, ?)", {id, name});
}
