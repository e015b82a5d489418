-- What Vitrine's imports of shop orders and restaurant sales write into the
-- suite database: customers, products with their groups and barcodes, and
-- the DAVs (MOV, MOVPROD) of the orders.

-- A customer's city by its IBGE code, birth date and the mark of a row
-- written by a bridge.
ALTER TABLE CLIENTES ADD CODCIDADE VARCHAR(10);
ALTER TABLE CLIENTES ADD DATANAS DATE;
ALTER TABLE CLIENTES ADD CLONE VARCHAR(1);

-- The cities with their IBGE codes, found by name.
CREATE TABLE CIDADES (
  IBGE_CODIGO_CIDADE  VARCHAR(10),
  NOMECIDADE          VARCHAR(60),
  UF                  VARCHAR(2)
);

-- The day a product was registered and the mark of a row written by a
-- bridge (its sequence number, tax columns and CFOPs: 73-vitrine-online.sql).
ALTER TABLE PRODUTO ADD DATACADASTRO DATE;
ALTER TABLE PRODUTO ADD CLONE VARCHAR(1);

-- A barcode row's own key and group.
ALTER TABLE BARRA ADD NREG INTEGER;
ALTER TABLE BARRA ADD GRUPO INTEGER;
CREATE UNIQUE INDEX UX_BARRA_NREG ON BARRA (NREG);

-- Imported orders carry their customer's name in 45 characters on the
-- items too (the header's: 70-caravela.sql).
ALTER TABLE MOVPROD ALTER COLUMN NOMECLI TYPE VARCHAR(45);

-- A product registered from a restaurant keeps 65 characters of its name.
ALTER TABLE PRODUTO ALTER COLUMN DESCRICAO TYPE VARCHAR(65);

-- The imports number customers, products and barcodes as the highest key
-- plus one; a descending index answers that without reading the table.
CREATE DESCENDING INDEX IX_DESC_CLIENTES_CODIGO ON CLIENTES (CODIGO);
CREATE DESCENDING INDEX IX_DESC_PRODUTO_NUMERO ON PRODUTO (NUMERO);
CREATE DESCENDING INDEX IX_DESC_BARRA_NREG ON BARRA (NREG);

-- The DAV each web-shop order or restaurant sale became, by its store
-- (LOJAS.COD_EMPRESA) and its number there. A table of its own, since the
-- counter program writes a DAV's header anew when it finishes it. The
-- import looks it up before writing, so that an order whose mark its store
-- lost is only marked on the next try, never written twice.
CREATE TABLE ECOMMERCE_DAV (
  LOJA    INTEGER NOT NULL,
  PEDIDO  VARCHAR(20) NOT NULL,
  NUMERO  INTEGER NOT NULL,
  CONSTRAINT PK_ECOMMERCE_DAV PRIMARY KEY (LOJA, PEDIDO)
);

-- What tells an order apart from another under the same number (a store
-- whose database was replaced or renumbered, or whose code served the
-- other mode): its date and time in the store; its total there tells
-- whether it is still the order its DAV holds. The same order is only
-- marked again; one of the same date and time with another total is that
-- order changed in the store after its import, and the import refuses it;
-- another one under a number seen before (another date) gets a DAV and a
-- row of its own. The unique key stops two stations that write the same
-- order at once; when the store changed its total between their reads,
-- its row in the store does: the second finds it marked (unless the
-- first's mark was lost right then). A row kept before these columns has
-- them empty: its order cannot be told apart, and the import refuses it.
-- These statements also bring a database made with the table above (as
-- it was first installed) to this shape: Vitrine runs the statements of
-- this file that name ECOMMERCE_DAV, each on its own, when it starts on a
-- database whose table lacks them or the table itself
-- (vitrine/core/orders/origens.cpp); by hand, isql runs them the same way
-- (one that finds its change made fails and changes nothing).
ALTER TABLE ECOMMERCE_DAV ADD DATA TIMESTAMP;
ALTER TABLE ECOMMERCE_DAV ADD TOTAL NUMERIC(18,4);
ALTER TABLE ECOMMERCE_DAV DROP CONSTRAINT PK_ECOMMERCE_DAV;
ALTER TABLE ECOMMERCE_DAV ADD CONSTRAINT PK_ECOMMERCE_DAV PRIMARY KEY (LOJA, PEDIDO, NUMERO);
ALTER TABLE ECOMMERCE_DAV ADD CONSTRAINT UQ_ECOMMERCE_DAV_PEDIDO UNIQUE (LOJA, PEDIDO, DATA, TOTAL);
