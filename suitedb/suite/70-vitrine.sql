-- What Vitrine, the e-commerce bridge, needs of the suite database beyond
-- the tables above.

-- One row per web shop, restaurant system or online system: the MySQL
-- database it keeps. COD_EMPRESA is the store code (one digit, the first
-- character of a shop order's invoice prefix). SENHA is the suite's own
-- column: the bridge uses it to connect and never shows or logs it.
CREATE TABLE LOJAS (
  COD_EMPRESA  INTEGER NOT NULL,
  NOME         VARCHAR(60),
  HOST         VARCHAR(100),
  DBASE        VARCHAR(60),
  USUARIO      VARCHAR(60),
  SENHA        VARCHAR(60),
  CONSTRAINT PK_LOJAS PRIMARY KEY (COD_EMPRESA)
);

-- A product's stock in each store (CODLOJA = LOJAS.COD_EMPRESA).
CREATE TABLE LOJA_ESTOQUE (
  CODLOJA  INTEGER NOT NULL,
  CODPROD  INTEGER NOT NULL,
  ESTOQUE  NUMERIC(18,4),
  CONSTRAINT PK_LOJA_ESTOQUE PRIMARY KEY (CODLOJA, CODPROD)
);

-- The front-of-store terminals. ENDERECO names a terminal's PDV database
-- ("host:path" or a path), TERMINAL is its name, DESATIVAR "NAO" or null
-- while it is active. The bridge hands DAVs to the first by CODIGO.
CREATE TABLE TERMINAL (
  CODIGO     INTEGER NOT NULL,
  TERMINAL   VARCHAR(40),
  ENDERECO   VARCHAR(200),
  DESATIVAR  VARCHAR(3),
  CONSTRAINT PK_TERMINAL PRIMARY KEY (CODIGO)
);

-- The product as the shops show it: its own price (the column's name is
-- the suite's), description, and the shipping sizes.
ALTER TABLE PRODUTO
  ADD PVENDA_ECOMMECE  NUMERIC(18,4),
  ADD DESCR_ECOMMERCE  BLOB SUB_TYPE TEXT,
  ADD COMPRIMENTO      NUMERIC(18,4),
  ADD LARGURA          NUMERIC(18,4),
  ADD ALTURA           NUMERIC(18,4),
  ADD PESOBRUTO        NUMERIC(18,4);
