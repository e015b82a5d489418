-- A front-of-store terminal's own database (the PDV database). Its schema
-- belongs to the terminal's program; these are the tables and columns that
-- the bridge writes (a DAV handed over for the fiscal coupon, the online
-- system's cash sales) and the SINTEGRA program reads (a day's authorised
-- NFC-e), so that tests and the demo work on the same shape.
--
-- Plain Firebird 3 SQL, run in file-name order against an empty database
-- created with the default character set WIN1252. A column that the
-- writers fill with a quoted text ("S", "0", "060") is a text column, one
-- they fill with a number is a number, so each value goes in as given.

-- Sellers the terminal knows.
CREATE TABLE VENDEDOR (
  COD_VEND    INTEGER NOT NULL,
  NOME_VEND   VARCHAR(40),
  ATIVO_VEND  VARCHAR(1),
  CONSTRAINT PK_VENDEDOR PRIMARY KEY (COD_VEND)
);

-- A DAV handed over for the fiscal coupon: SEQUENCIA_DAV is the suite's
-- DAV number, CODIGO the terminal's own key.
CREATE TABLE ORCAMENTO (
  CODIGO         INTEGER NOT NULL,
  SEQUENCIA_DAV  INTEGER,
  COD_EMP        INTEGER,
  DATA           DATE,
  COD_CLI        INTEGER,
  COD_TPV        INTEGER,
  COD_VEND       INTEGER,
  TOTAL          NUMERIC(18,4),
  STATUS         SMALLINT,
  COO            INTEGER,
  COO_VENDA      INTEGER,
  COD_CAI        INTEGER,
  CCF_VENDA      INTEGER,
  CHAVE          VARCHAR(44),
  CONSTRAINT PK_ORCAMENTO PRIMARY KEY (CODIGO)
);

-- Its items; VALOR is the unit price after the item's discount.
CREATE TABLE ITENS_ORCAMENTO (
  CODIGO            INTEGER NOT NULL,
  ORDEM             INTEGER NOT NULL,
  COD_PRO           INTEGER,
  DESCONTO          NUMERIC(18,4),
  COD_EMP           INTEGER,
  QUANT             NUMERIC(18,4),
  VALOR             NUMERIC(18,4),
  PRODUTO_PROMOCAO  VARCHAR(1),
  CANCELADO         SMALLINT,
  CONSTRAINT PK_ITENS_ORCAMENTO PRIMARY KEY (CODIGO, ORDEM)
);

-- The terminal's sales. An authorised NFC-e has NFCE_STATUS "Autorizada",
-- a CHAVE_NFCE, OFFLINE 0, CANCELADA_VEN 0 and NFCE_CANCELADA "N", and is
-- dated by NFCE_DATA_AUT.
CREATE TABLE VENDAS (
  COD_VEN                 INTEGER NOT NULL,
  DATA_VEN                DATE,
  COD_EMP                 INTEGER,
  COD_CAI                 INTEGER,
  COD_CLI                 VARCHAR(10),
  DESCONTO_VEN            NUMERIC(18,4),
  COD_TPV                 INTEGER,
  TOTAL_VEN               NUMERIC(18,4),
  CUPOM_FISCAL_VEN        INTEGER,
  TOTAL_CUSTO_VEN         NUMERIC(18,4),
  DATA_HORA_VEN           TIMESTAMP,
  DESC_PESSOA_AUTORIZADA  VARCHAR(60),
  COD_NF                  VARCHAR(20),
  NUMERO_NOTA_FISCAL      VARCHAR(20),
  COD_USU                 INTEGER,
  CANCELADA_VEN           SMALLINT,
  R04_CCF                 INTEGER,
  R04_NOME_CLIENTE        VARCHAR(60),
  R04_CNPJ_CLIENTE        VARCHAR(20),
  COD_VEND                INTEGER,
  CODIFICACAO_FISCAL      VARCHAR(2),
  CER                     VARCHAR(1),
  STATUS_EXPORTA          VARCHAR(1),
  EXPORTA_CANCELADA       VARCHAR(1),
  OFFLINE                 VARCHAR(1),
  CONSIGNADA              VARCHAR(1),
  IMPORTADO_NFE           VARCHAR(1),
  DATA_HORA_INS           TIMESTAMP,
  NFCE_DATA_AUT           TIMESTAMP,
  CHAVE_NFCE              VARCHAR(44),
  NFCE_NUM                INTEGER,
  NFCE_SERIE              VARCHAR(3),
  NFCE_PROTOCOLO          VARCHAR(20),
  NFCE_CANCELADA          VARCHAR(1),
  NFCE_STATUS             VARCHAR(20),
  CODIGO_PAF              VARCHAR(20),
  SERIE_NOTA_FISCAL       VARCHAR(5),
  OBS                     VARCHAR(200),
  AUXILIAR                VARCHAR(60),
  POSTO_PLACA             VARCHAR(10),
  POSTO_KILOMETRAGEM      VARCHAR(20),
  CONSTRAINT PK_VENDAS PRIMARY KEY (COD_VEN)
);

-- A sale's items, numbered by ORDEM within the sale.
CREATE TABLE ITENS_VENDA (
  COD_VEN                INTEGER NOT NULL,
  ORDEM                  INTEGER NOT NULL,
  COD_PRO                INTEGER,
  DESCONTO               NUMERIC(18,4),
  COD_EMP                INTEGER,
  QUANT                  NUMERIC(18,4),
  VALOR                  NUMERIC(18,4),
  VALOR_CUSTO            NUMERIC(18,4),
  PRODUTO_PROMOCAO       VARCHAR(1),
  CANCELADO              SMALLINT,
  VENDA_CANCELADA        SMALLINT,
  COD_VEND               INTEGER,
  STATUS_EXPORTA         SMALLINT,
  NOME_PRO_V             VARCHAR(60),
  REF_V                  VARCHAR(6),
  CST_CF_EST_V           VARCHAR(3),
  CST_CF_FORA_V          VARCHAR(3),
  CSOSN_V                VARCHAR(3),
  ICMS_CF_EST_V          VARCHAR(3),
  ICMS_CF_FORA_V         VARCHAR(3),
  COD_NCM_V              VARCHAR(10),
  CFOP_VENDAS_CF_EST_V   VARCHAR(4),
  CFOP_VENDAS_CF_FORA_V  VARCHAR(4),
  CONSTRAINT PK_ITENS_VENDA PRIMARY KEY (COD_VEN, ORDEM)
);

-- The terminal's products; ICMS_CF_EST names the product's tax group.
CREATE TABLE PRODUTO (
  COD_PRO                 INTEGER NOT NULL,
  COD_LAB                 INTEGER,
  COD_SEC                 INTEGER,
  VALOR_PRO               NUMERIC(18,4),
  CONTROLA_ESTOQUE_PRO    VARCHAR(1),
  ATIVO_PRO               VARCHAR(1),
  ISENTO_PIS_COFINS_PRO   VARCHAR(1),
  NOME_PRO                VARCHAR(60),
  DESC_CUPOM              VARCHAR(60),
  PRODUTO_PESADO_PRO      VARCHAR(1),
  COMPLEMENTO_PRO         VARCHAR(1),
  ST_CONT_EST             VARCHAR(3),
  CODIGO_TIPO             VARCHAR(3),
  TIPO_PRODUCAO           VARCHAR(3),
  CODIGO_UNIDADE_SAIDA    VARCHAR(3),
  CODIGO_UNIDADE_ENTRADA  VARCHAR(3),
  CODIGO_SETOR_ESTOQUE    VARCHAR(3),
  COD_PRODUTO_ESTOQUE     VARCHAR(14),
  PRECO_PRAZO_PRO         VARCHAR(20),
  COD_NCM                 VARCHAR(10),
  CODIGO_BARRA_PRO        VARCHAR(20),
  ICMS_CF_EST             VARCHAR(3),
  CONSTRAINT PK_PRODUTO PRIMARY KEY (COD_PRO)
);

-- Tax groups: TIPO_GRP "TRI" for a taxed group, ALIQUOTA_GRP its ICMS rate
-- in percent.
CREATE TABLE GRUPO_ICMS (
  COD_GRP       VARCHAR(3) NOT NULL,
  TIPO_GRP      VARCHAR(3),
  ALIQUOTA_GRP  NUMERIC(18,4),
  CONSTRAINT PK_GRUPO_ICMS PRIMARY KEY (COD_GRP)
);
