-- The SINTEGRA database of a company, as installed databases are before
-- Escriba's structure patches (patches/restructure.sql): the terminals and
-- their fiscal printers, the printers' rate tables, the coupons with their
-- items, the daily Z reductions and the product records of the PDV text
-- exports. Other programs of the suite own this schema; these are the
-- columns Escriba reads and writes, with the types they have there.
--
-- Plain Firebird 3 SQL, run in file-name order against an empty database
-- created with the default character set WIN1252. COD_EMPRESA is always 1;
-- CHAR(n) columns come back padded with blanks; amounts and rates kept by
-- the terminals are DOUBLE PRECISION.

-- One row per terminal and fiscal printer.
CREATE TABLE TERMINALF (
  COD_TERMINAL   INTEGER NOT NULL,
  COD_EMPRESA    INTEGER NOT NULL,
  NOME_TERMINAL  VARCHAR(40),
  END_TERMINAL   VARCHAR(200),
  MECANICO       INTEGER,
  NSERIEECF      CHAR(20),
  ATIVO          CHAR(1),
  CONSTRAINT PK_TERMINALF PRIMARY KEY (COD_TERMINAL, COD_EMPRESA)
);

-- The configuration of a terminal's fiscal printer, copied from the terminal.
CREATE TABLE CONFIMP (
  NSERIEECF        CHAR(20) NOT NULL,
  COD_EMPRESA      INTEGER NOT NULL,
  REGISTRO         INTEGER NOT NULL,
  IMPRESSORA       CHAR(15),
  PORTA            INTEGER,
  ABRIRGAVETA      CHAR(3),
  DIAABERTO        DATE,
  OBSCUPOM         CHAR(48),
  USARCODIGOBARRA  CHAR(3),
  ISS              DOUBLE PRECISION,
  ISSSEQUENCIA     CHAR(3),
  MAPEREDE         CHAR(3),
  UNIDADEAMAPEAR   CHAR(2),
  CAMINHOMAPEAR    CHAR(40),
  DIAFECHADO       DATE,
  TIPOCONEXAO      CHAR(1),
  NSERIEMAQ        CHAR(20),
  TPARREDOND       CHAR(1),
  USPOLPREC        CHAR(1),
  NEQUIPCUPOM      CHAR(3),
  MODELODOCF       CHAR(2),
  CRO              INTEGER,
  TRESDIGITO       CHAR(1),
  LEITORSERIAL     CHAR(1),
  PORTALEITOR      INTEGER,
  TECPDV           CHAR(1),
  ATTODOS          CHAR(1),
  USARTEF          CHAR(1),
  STRINGADDTEF     CHAR(20),
  SUPMERC          CHAR(1),
  USBALPDV         CHAR(10),
  QTDCPNF          INTEGER,
  CONSESTOQRET     CHAR(1),
  VERIFICARPAPEL   CHAR(1),
  COD_TERMINAL     INTEGER NOT NULL,
  ISS1             DOUBLE PRECISION,
  ISSSEQ1          CHAR(3),
  CONSTRAINT PK_CONFIMP PRIMARY KEY (NSERIEECF, COD_EMPRESA, REGISTRO, COD_TERMINAL)
);

-- The tax-rate table of a printer: slot ("01" to "08" and further) and rate
-- in percent.
CREATE TABLE ALIQ (
  SEQUENCIA     CHAR(4) NOT NULL,
  ALIQ          DOUBLE PRECISION NOT NULL,
  COD_TERMINAL  INTEGER NOT NULL,
  NSERIEECF     CHAR(20) NOT NULL,
  COD_EMPRESA   INTEGER NOT NULL,
  CONSTRAINT PK_ALIQ PRIMARY KEY (SEQUENCIA, ALIQ, COD_TERMINAL, NSERIEECF, COD_EMPRESA)
);

-- One row per fiscal coupon; REGISTRO is the terminal's own record number,
-- which the items point to through ORDEM.
CREATE TABLE CUPOM (
  COD_TERMINAL     INTEGER NOT NULL,
  REGISTRO         INTEGER NOT NULL,
  CUPOM            INTEGER NOT NULL,
  DATA             DATE NOT NULL,
  NSERIEECF        CHAR(20) NOT NULL,
  COD_EMPRESA      INTEGER NOT NULL,
  CLIENTE          CHAR(6),
  FORMAPAG         CHAR(20),
  VALORPAGO        DOUBLE PRECISION,
  TOTAL            DOUBLE PRECISION,
  CONDPGTO         CHAR(10),
  ACRES_DESC       CHAR(1),
  VALORACRES_DESC  DOUBLE PRECISION,
  COLABORADOR      INTEGER,
  STATUS_CP        CHAR(10),
  HORAABERTURA     CHAR(8),
  HORAFECHAMENTO   CHAR(8),
  HORASUBTOTAL     CHAR(8),
  VALORCUPOM       DOUBLE PRECISION,
  DA               CHAR(6),
  OS               CHAR(6),
  PREVENDA         VARCHAR(20),
  CONSTRAINT PK_CUPOM PRIMARY KEY (COD_TERMINAL, REGISTRO, CUPOM, DATA, NSERIEECF, COD_EMPRESA)
);

-- One row per coupon item. Its net value is
-- TOTAL - (RAT_DG + PERC_DESC) + RAT_ACRES.
CREATE TABLE CUPOM2 (
  COD_TERMINAL  INTEGER NOT NULL,
  CUPOM         INTEGER NOT NULL,
  ORDEM         INTEGER NOT NULL,
  NSERIEECF     CHAR(20) NOT NULL,
  COD_EMPRESA   INTEGER NOT NULL,
  NITEM         DOUBLE PRECISION NOT NULL,
  CODPRO        INTEGER,
  CODBARRA      CHAR(20),
  QUANTIDADE    DOUBLE PRECISION,
  PRECO         DOUBLE PRECISION,
  TOTAL         DOUBLE PRECISION,
  ALIQUOTA_IT   CHAR(4),
  STATUS_IT     CHAR(10),
  DESCR_IT      CHAR(29),
  PERC_DESC     DOUBLE PRECISION,
  RAT_DG        DOUBLE PRECISION,
  RAT_ACRES     DOUBLE PRECISION,
  CONSTRAINT PK_CUPOM2 PRIMARY KEY (COD_TERMINAL, CUPOM, ORDEM, NSERIEECF, COD_EMPRESA, NITEM)
);

-- One row per day, terminal and printer: the figures of the Z reduction,
-- slots 1-10 the rates, 11 "F", 12 "I", 13 "N", 14 "CANC", 15 "DESC".
CREATE TABLE RESUMOD (
  COD_TERMINAL  INTEGER NOT NULL,
  NSERIEECF     CHAR(20) NOT NULL,
  COD_EMPRESA   INTEGER NOT NULL,
  DATA_MOV      DATE NOT NULL,
  SEQINI        INTEGER,
  SEQFIN        INTEGER,
  NREDUCOES     INTEGER,
  VLVENDAB      DOUBLE PRECISION,
  VLTOTGERAL    DOUBLE PRECISION,
  CRO_MOV       INTEGER,
  T1               CHAR(5),
  V1               DOUBLE PRECISION,
  T2               CHAR(5),
  V2               DOUBLE PRECISION,
  T3               CHAR(5),
  V3               DOUBLE PRECISION,
  T4               CHAR(5),
  V4               DOUBLE PRECISION,
  T5               CHAR(5),
  V5               DOUBLE PRECISION,
  T6               CHAR(5),
  V6               DOUBLE PRECISION,
  T7               CHAR(5),
  V7               DOUBLE PRECISION,
  T8               CHAR(5),
  V8               DOUBLE PRECISION,
  T9               CHAR(5),
  V9               DOUBLE PRECISION,
  T10              CHAR(5),
  V10              DOUBLE PRECISION,
  T11              CHAR(5),
  V11              DOUBLE PRECISION,
  T12              CHAR(5),
  V12              DOUBLE PRECISION,
  T13              CHAR(5),
  V13              DOUBLE PRECISION,
  T14              CHAR(5),
  V14              DOUBLE PRECISION,
  T15              CHAR(5),
  V15              DOUBLE PRECISION,
  CONSTRAINT PK_RESUMOD PRIMARY KEY (COD_TERMINAL, NSERIEECF, COD_EMPRESA, DATA_MOV)
);

-- Product records (register 75) of the PDV text exports, fields kept as the
-- texts of the line.
CREATE TABLE TIPO75 (
  NLANC           INTEGER NOT NULL,
  DATAINICIAL     DATE,
  DATAFINAL       DATE,
  CODIGOPRODUTO   VARCHAR(14),
  NCM             VARCHAR(8),
  DESCRICAO       VARCHAR(53),
  UNIDADE_MEDIDA  VARCHAR(6),
  ALIQ_IPI        VARCHAR(5),
  ALIQ_ICMS       VARCHAR(4),
  REDUZCAOBCI     VARCHAR(5),
  BC_ICMS_ST      VARCHAR(13),
  CONSTRAINT PK_TIPO75 PRIMARY KEY (NLANC)
);

CREATE GENERATOR TIPO75_NLANC_GEN;

SET TERM ^ ;

CREATE TRIGGER AI_TIPO75_NLANC FOR TIPO75
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.NLANC IS NULL) THEN
    NEW.NLANC = GEN_ID(TIPO75_NLANC_GEN, 1);
END^

SET TERM ; ^

-- The terminal list that the register-60 step reads; DESATIVAR "NAO" or
-- null for an active terminal. Nothing in these programs writes it.
CREATE TABLE TERMINAL (
  COD_TERMINAL   INTEGER NOT NULL,
  NOME_TERMINAL  VARCHAR(40),
  DESATIVAR      VARCHAR(3),
  CONSTRAINT PK_TERMINAL PRIMARY KEY (COD_TERMINAL)
);
