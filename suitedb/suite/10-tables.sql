-- The suite database belongs to the main program of the suite. These scripts
-- model the subset of its tables, generators and triggers that our programs
-- read and write, so that tests and the demo run against the same shape.
-- The subset grows with the tables and columns the programs come to use.
--
-- Plain Firebird 3 SQL, run in file-name order against an empty database
-- created with the default character set WIN1252.
--
-- Conventions of the suite kept here: flags are texts (SIM/NAO, S/N),
-- money, prices, quantities and percents are NUMERIC(18,4), codes that are
-- numbers are INTEGER. A few date columns are text because the programs of
-- the suite write them as dd/mm/yyyy texts. They are marked where declared.

-- ---------------------------------------------------------------------------
-- Settings
-- ---------------------------------------------------------------------------

-- Settings row of the company: identity, layouts, printers, rates.
CREATE TABLE EMPRESA (
  CODIGO                  INTEGER NOT NULL,
  NOME                    VARCHAR(60),
  NOMEFANTASIA            VARCHAR(60),
  CPF_CGC                 VARCHAR(18),
  ENDERECO                VARCHAR(60),
  ENDNUMERO               VARCHAR(10),
  BAIRRO                  VARCHAR(40),
  CIDADE                  VARCHAR(40),
  ESTADO                  VARCHAR(2),
  CEP                     VARCHAR(9),
  TELEFONE1               VARCHAR(20),
  DAV_MODELO_VISUAL       VARCHAR(10),
  LAYOUT_DAV              VARCHAR(20),
  MODELO_ESTIQ_BALANCA    VARCHAR(80),
  TRAB_DESC_DAV           VARCHAR(3),
  PERC_DESC_DAV           NUMERIC(18,4),
  DIGITARSENHAFUNCTVENDA  VARCHAR(3),
  USARINDICEFINANCEIRO    VARCHAR(3),
  USAR_MARKUP             VARCHAR(3),
  FORMACAOPRECO           VARCHAR(10),
  DIAS_PRAZO              INTEGER,
  LIMITE_DIM_CAIXA        NUMERIC(18,4),
  QTDEDIASBLOQUEIO        INTEGER,
  USAR_CONTROLE_ABERTURA  VARCHAR(3),
  DATAATUALIZA            DATE,
  TIPOCOMISSAO            VARCHAR(10),
  TIPOCUPOM               VARCHAR(40),
  IMP_CONFIG              VARCHAR(10),
  IMP_MODELO              INTEGER,
  IMP_PORTA               VARCHAR(100),
  IMP_MEMO                VARCHAR(5),
  TIPO_COMANDA            VARCHAR(20),
  DESC_CARTAO_FIDEL1      VARCHAR(100),
  DESC_CARTAO_FIDEL2      VARCHAR(100),
  DAV_TRANS_PCUSTO        VARCHAR(3),
  DAV_TRANS_PCUSTO_TIPO   VARCHAR(12),
  IMP_DESC_DAV            VARCHAR(3),
  IMPNOTAFISCAL           VARCHAR(3),
  USARPDV                 VARCHAR(3),
  -- DAV print layouts: printer kind, page lengths, coupon header and footer lines
  TIPODEIMPRESSORA        VARCHAR(10),
  TIPOCAIXA               VARCHAR(20),
  QTDELINHACUPOMPRINCIPAL INTEGER,
  QTDELINHACUPOMPARCELA   INTEGER,
  IMPRIMIRCUPOMPARCELAS   VARCHAR(3),
  CABECALHOCUPOM1         VARCHAR(60),
  CABECALHOCUPOM2         VARCHAR(60),
  CABECALHOCUPOM3         VARCHAR(60),
  CABECALHOCUPOM4         VARCHAR(60),
  CABECALHOCUPOM5         VARCHAR(60),
  CABECALHOCUPOM6         VARCHAR(60),
  RODAPECUPOM             VARCHAR(100),
  DAV_OBSRODAPE           VARCHAR(200),
  -- settlement: interest rates in percent, booklet layout, receipt printer
  TXDIARIA                NUMERIC(18,4),
  TXREAJUSTARNOTAVENC     NUMERIC(18,4),
  TIPOCARNE               INTEGER,
  ACERTO_IMP_TERMICA      VARCHAR(5),
  IMP_CONFIG_ACERTO       VARCHAR(10),
  IMP_MODELO_ACERTO       INTEGER,
  IMP_PORTA_ACERTO        VARCHAR(100),
  CONSTRAINT PK_EMPRESA PRIMARY KEY (CODIGO)
);

-- Feature switches of the suite: one row per switch, STATUS SIM or NAO.
CREATE TABLE CONFTELA (
  SIGLA   VARCHAR(30) NOT NULL,
  STATUS  VARCHAR(10),
  CONSTRAINT PK_CONFTELA PRIMARY KEY (SIGLA)
);

-- Named counters (SEQUENCIA) and stored values (VAL_RETORNO), one row per title.
CREATE TABLE TAB_AUXILIAR (
  NREG         INTEGER NOT NULL,
  TITULO       VARCHAR(30) NOT NULL,
  DESCRICAO    VARCHAR(60),
  VAL_RETORNO  VARCHAR(100),
  STATUS       VARCHAR(10),
  SEQUENCIA    INTEGER,
  CONSTRAINT PK_TAB_AUXILIAR PRIMARY KEY (NREG),
  CONSTRAINT UQ_TAB_AUXILIAR_TITULO UNIQUE (TITULO)
);

-- Companies of a multi-company database. FUNCION.ID_MULTEMP of a user points here.
CREATE TABLE MULTIEMP (
  CODIGO        INTEGER NOT NULL,
  NOMEFANTASIA  VARCHAR(60),
  CONSTRAINT PK_MULTIEMP PRIMARY KEY (CODIGO)
);

-- ---------------------------------------------------------------------------
-- Staff and passwords
-- ---------------------------------------------------------------------------

CREATE TABLE FUNCION (
  CODIGO      INTEGER NOT NULL,
  NOME        VARCHAR(40),
  CARGO       VARCHAR(15),
  VEN_APELIDO VARCHAR(30),
  ID_MULTEMP  INTEGER,
  CONSTRAINT PK_FUNCION PRIMARY KEY (CODIGO)
);

-- Logins: one per employee. Passwords are compared as typed in capitals.
CREATE TABLE CONSPW (
  CODFUNC        INTEGER NOT NULL,
  USUARIO        VARCHAR(20),
  SENHA          VARCHAR(20),
  NOMEFUNC       VARCHAR(40),
  HB_PC_DAV      VARCHAR(5),
  TIPO           VARCHAR(1),
  PERM_CLI_BLOQ  VARCHAR(5),
  -- the largest discount in percent the employee may give at a settlement
  DESC_FUNCION   NUMERIC(18,4),
  CONSTRAINT PK_CONSPW PRIMARY KEY (CODFUNC)
);

-- Supervisor passwords. The programs read the first row.
CREATE TABLE PWSUPER (
  LIBERACLIENTEBLOQ    VARCHAR(20),
  SEN_SO_BLOQCLI       VARCHAR(20),
  SALTPRECOTELAVENDAR  VARCHAR(20),
  SENHA_LUCRATIV_DAV   VARCHAR(20),
  EXCLUIRNOTA          VARCHAR(20),
  SENHADESCDAV         VARCHAR(20),
  SENHADESCACERTO      VARCHAR(20),
  ACERTOTOTAL          VARCHAR(20)
);

-- ---------------------------------------------------------------------------
-- Customers
-- ---------------------------------------------------------------------------

CREATE TABLE LOCAL (
  CODIGO      INTEGER NOT NULL,
  LOCALIDADE  VARCHAR(40),
  CIDADE      VARCHAR(40),
  ESTADO      VARCHAR(2),
  CODSETOR    INTEGER,
  CONSTRAINT PK_LOCAL PRIMARY KEY (CODIGO)
);

-- BLOQUEAR: VIP (never checked), BLOQUEADO or SPC (blocked), else e.g. NORMAL.
CREATE TABLE CLIENTES (
  CODIGO        INTEGER NOT NULL,
  NOME          VARCHAR(60),
  RAZSOCIAL     VARCHAR(60),
  APELIDO       VARCHAR(60),
  PERFIL        VARCHAR(1),
  TELEFONE      VARCHAR(20),
  ENDERECO      VARCHAR(60),
  NUM_END       VARCHAR(10),
  BAIRRO        VARCHAR(40),
  CIDADE        VARCHAR(40),
  ESTADO        VARCHAR(2),
  CEP           VARCHAR(9),
  CPF           VARCHAR(18),
  BLOQUEAR      VARCHAR(15),
  OBSBLOQ       VARCHAR(100),
  CODLOCAL      INTEGER,
  CODCONVENIO   INTEGER,
  MATRICULA     VARCHAR(20),
  LINHA         VARCHAR(20),
  CONJUGE       VARCHAR(60),
  REFRESID      VARCHAR(100),
  OBS           VARCHAR(100),
  OBS1          VARCHAR(100),
  OBS2          VARCHAR(100),
  OBS3          VARCHAR(100),
  DATACADASTRO  DATE,
  DATACOMPRA    DATE,
  DESATIVAR     VARCHAR(3),
  LIMITECOMPRA  NUMERIC(18,4),
  CONSTRAINT PK_CLIENTES PRIMARY KEY (CODIGO)
);

-- Agreements (convênios): customers whose CODCONVENIO points here pay
-- together on the agreement's due day DIAVENC.
CREATE TABLE CONVENIO (
  NREG       INTEGER NOT NULL,
  DESCRICAO  VARCHAR(60),
  DIAVENC    INTEGER,
  CONSTRAINT PK_CONVENIO PRIMARY KEY (NREG)
);

-- Loyalty card of a customer: two cards of ten stamps, each stamp -1 (given)
-- or 0. The titles are the company's card titles when the row was created.
CREATE TABLE CARTAO_FIDELIDADE (
  ID           INTEGER NOT NULL,
  COD_CLI      INTEGER,
  DESCRICAO1   VARCHAR(100),
  MARCAR1_1    VARCHAR(2),
  MARCAR1_2    VARCHAR(2),
  MARCAR1_3    VARCHAR(2),
  MARCAR1_4    VARCHAR(2),
  MARCAR1_5    VARCHAR(2),
  MARCAR1_6    VARCHAR(2),
  MARCAR1_7    VARCHAR(2),
  MARCAR1_8    VARCHAR(2),
  MARCAR1_9    VARCHAR(2),
  MARCAR1_10   VARCHAR(2),
  DESCRICAO2   VARCHAR(100),
  MARCAR2_1    VARCHAR(2),
  MARCAR2_2    VARCHAR(2),
  MARCAR2_3    VARCHAR(2),
  MARCAR2_4    VARCHAR(2),
  MARCAR2_5    VARCHAR(2),
  MARCAR2_6    VARCHAR(2),
  MARCAR2_7    VARCHAR(2),
  MARCAR2_8    VARCHAR(2),
  MARCAR2_9    VARCHAR(2),
  MARCAR2_10   VARCHAR(2),
  CONSTRAINT PK_CARTAO_FIDELIDADE PRIMARY KEY (ID)
);

-- Customer price table: discount per customer and product group.
CREATE TABLE TABELA_PRECO (
  ID_CLIENTE  INTEGER,
  ID_GRUPO    INTEGER,
  PERC_DESC   NUMERIC(18,4)
);

-- ---------------------------------------------------------------------------
-- Products
-- ---------------------------------------------------------------------------

CREATE TABLE GRUPO (
  CODIGO     INTEGER NOT NULL,
  DESCRICAO  VARCHAR(40),
  CONSTRAINT PK_GRUPO PRIMARY KEY (CODIGO)
);

-- The discount percents allowed for a product group.
CREATE TABLE GRUPO_TABELA (
  COD_GRUPO      INTEGER,
  PERC_DESCONTO  NUMERIC(18,4)
);

-- DATAULTIMAVENDA is a text: sales write it as dd/mm/yyyy. DATAATUALIZACAO
-- is the moment of the product's last change (a sale, an edit), which the
-- bridges compare with their export stamps.
CREATE TABLE PRODUTO (
  CODIGO              INTEGER NOT NULL,
  DESCRICAO           VARCHAR(60),
  DESC_COMPLEM        VARCHAR(200),
  REFERENCIA          VARCHAR(30),
  REF                 VARCHAR(6),
  CODIGOBARRA         VARCHAR(20),
  CODBARROS           VARCHAR(20),
  GRUPO               INTEGER,
  FABRICANTE          VARCHAR(40),
  NFABRICA            VARCHAR(30),
  CODPECA             VARCHAR(30),
  NPECA               VARCHAR(30),
  CODFOR              INTEGER,
  LOCAL               VARCHAR(20),
  TAMANHO             VARCHAR(10),
  MARGEMLETRA         VARCHAR(5),
  OBS1                VARCHAR(100),
  OBS2                VARCHAR(100),
  OBS3                VARCHAR(100),
  OBS4                VARCHAR(100),
  OBS5                VARCHAR(100),
  OBS6                VARCHAR(100),
  IMG_ECOMMERCE       VARCHAR(255),
  EST1                NUMERIC(18,4),
  ESTMEDIO            NUMERIC(18,4),
  PVENDA              NUMERIC(18,4),
  PVENDA30DIAS        NUMERIC(18,4),
  P_NF                NUMERIC(18,4),
  PCUSTO              NUMERIC(18,4),
  CUSTOMEDIO          NUMERIC(18,4),
  CUSTOCONTAB         NUMERIC(18,4),
  DESCMAXPERMITIDO    NUMERIC(18,4),
  PRECOPROMOCAO_DAV   NUMERIC(18,4),
  DATAPROMO_INI_DAV   DATE,
  DATAPROMOCAO_DAV    DATE,
  QTDE_PROMO          NUMERIC(18,4),
  DESCONTO            NUMERIC(18,4),
  IPI                 NUMERIC(18,4),
  SUBSTITUICAO        NUMERIC(18,4),
  FRETE               NUMERIC(18,4),
  DIF_ICMS            NUMERIC(18,4),
  CUSTOFIXO           NUMERIC(18,4),
  IMPOSTOOUTROS       NUMERIC(18,4),
  FINANCEIRO          NUMERIC(18,4),
  MARGEM              NUMERIC(18,4),
  VALOCOMRACRESCIMO   NUMERIC(18,4),
  ALTDESC             VARCHAR(3),
  DESATIVA            VARCHAR(3),
  PRODUTO_PESADO_BAL  VARCHAR(3),
  VENDER_NEGATIVO     VARCHAR(3),
  DATAULTIMACOMPRA    DATE,
  DATAULTIMAVENDA     VARCHAR(10),
  DATAATUALIZACAO     TIMESTAMP,
  EXP_FVENDA          DATE,
  EXPORTAR            SMALLINT,
  CONSTRAINT PK_PRODUTO PRIMARY KEY (CODIGO)
);

-- Further barcodes of a product.
CREATE TABLE BARRA (
  CODBARRA  VARCHAR(20),
  CODPRO    INTEGER
);

-- Auxiliary codes with a price of their own.
CREATE TABLE TABELA_PVAUX (
  CODIGO_AUXILIAR  VARCHAR(30),
  COD_PROD         INTEGER,
  PREC_VENDA       NUMERIC(18,4)
);

-- Components of a kit: CODIGO_VINCULO is the kit, CODIGO the component.
CREATE TABLE PRODUTO_KIT (
  CODIGO          INTEGER,
  DESCRICAO       VARCHAR(60),
  QTDE            NUMERIC(18,4),
  CODIGO_VINCULO  INTEGER
);

-- Products of one similarity group share CODIGO_SIMILAR.
CREATE TABLE PRODUTO_SIMILAR (
  CODIGO          INTEGER,
  CODIGO_SIMILAR  INTEGER
);

-- Serial numbers. DT_SAIDA stays null while the unit is in stock.
CREATE TABLE PROD_SERIE (
  COD_PROD   INTEGER,
  NSERIE     VARCHAR(40),
  DT_COMPRA  DATE,
  NF_COMPRA  INTEGER,
  DT_SAIDA   DATE,
  NDAV       INTEGER,
  CLIENTE    INTEGER
);

-- Suppliers. PRODUTO.CODFOR points here.
CREATE TABLE FORNEC (
  CODIGO  INTEGER NOT NULL,
  NOME    VARCHAR(60),
  CONSTRAINT PK_FORNEC PRIMARY KEY (CODIGO)
);

-- Purchase orders. DATAFECHAMENTO stays null while the order is open.
CREATE TABLE COMPRAS1 (
  NLANC           INTEGER NOT NULL,
  DATAFECHAMENTO  DATE,
  CONSTRAINT PK_COMPRAS1 PRIMARY KEY (NLANC)
);

-- Purchase items, NLANC = COMPRAS1.NLANC. ESTCONF stays null until the goods are received.
CREATE TABLE COMPRAS2 (
  NLANC    INTEGER,
  CODP     INTEGER,
  ESTCONF  VARCHAR(10)
);

-- Missing-items register: products to reorder. CODPROD 99999 is a product
-- typed in free text. MARQ is < on the rows selected in the register.
CREATE TABLE FALTAS (
  NREG           INTEGER NOT NULL,
  CODPROD        INTEGER,
  NOMEPRODUTO    VARCHAR(40),
  QTDESUGESTIVA  NUMERIC(18,4),
  NOMEFOR        VARCHAR(40),
  MARQ           VARCHAR(1),
  CODFABRICA     VARCHAR(30),
  MARCA          VARCHAR(15),
  REF            VARCHAR(3),
  CONSTRAINT PK_FALTAS PRIMARY KEY (NREG)
);

-- Financial index added to a term price by the number of payments.
CREATE TABLE INDICE (
  NPARCELA  INTEGER NOT NULL,
  INDICE    NUMERIC(18,4),
  CONSTRAINT PK_INDICE PRIMARY KEY (NPARCELA)
);

-- Sales of a product per calendar month: slot n holds month n of the year in ANO_nn.
CREATE TABLE HISTORIC (
  NREG            INTEGER NOT NULL,
  CODPRO          VARCHAR(20),
  NOMEPRO         VARCHAR(40),
  CODREF          VARCHAR(30),
  DATA_BASE       DATE,
  DATA_BASE_C     DATE,
  QTDEVENDA_1     NUMERIC(18,4),
  QTDEVENDA_2     NUMERIC(18,4),
  QTDEVENDA_3     NUMERIC(18,4),
  QTDEVENDA_4     NUMERIC(18,4),
  QTDEVENDA_5     NUMERIC(18,4),
  QTDEVENDA_6     NUMERIC(18,4),
  QTDEVENDA_7     NUMERIC(18,4),
  QTDEVENDA_8     NUMERIC(18,4),
  QTDEVENDA_9     NUMERIC(18,4),
  QTDEVENDA_10    NUMERIC(18,4),
  QTDEVENDA_11    NUMERIC(18,4),
  QTDEVENDA_12    NUMERIC(18,4),
  ANO_01          VARCHAR(4),
  ANO_02          VARCHAR(4),
  ANO_03          VARCHAR(4),
  ANO_04          VARCHAR(4),
  ANO_05          VARCHAR(4),
  ANO_06          VARCHAR(4),
  ANO_07          VARCHAR(4),
  ANO_08          VARCHAR(4),
  ANO_09          VARCHAR(4),
  ANO_10          VARCHAR(4),
  ANO_11          VARCHAR(4),
  ANO_12          VARCHAR(4),
  PCUSTO_1        NUMERIC(18,4),
  PCUSTO_2        NUMERIC(18,4),
  PCUSTO_3        NUMERIC(18,4),
  PCUSTO_4        NUMERIC(18,4),
  PCUSTO_5        NUMERIC(18,4),
  PCUSTO_6        NUMERIC(18,4),
  PCUSTO_7        NUMERIC(18,4),
  PCUSTO_8        NUMERIC(18,4),
  PCUSTO_9        NUMERIC(18,4),
  PCUSTO_10       NUMERIC(18,4),
  PCUSTO_11       NUMERIC(18,4),
  PCUSTO_12       NUMERIC(18,4),
  PVENDA_1        NUMERIC(18,4),
  PVENDA_2        NUMERIC(18,4),
  PVENDA_3        NUMERIC(18,4),
  PVENDA_4        NUMERIC(18,4),
  PVENDA_5        NUMERIC(18,4),
  PVENDA_6        NUMERIC(18,4),
  PVENDA_7        NUMERIC(18,4),
  PVENDA_8        NUMERIC(18,4),
  PVENDA_9        NUMERIC(18,4),
  PVENDA_10       NUMERIC(18,4),
  PVENDA_11       NUMERIC(18,4),
  PVENDA_12       NUMERIC(18,4),
  -- purchasing side, kept by the main program of the suite
  QTDECOMPRA_1    NUMERIC(18,4),
  QTDECOMPRA_2    NUMERIC(18,4),
  QTDECOMPRA_3    NUMERIC(18,4),
  QTDECOMPRA_4    NUMERIC(18,4),
  QTDECOMPRA_5    NUMERIC(18,4),
  QTDECOMPRA_6    NUMERIC(18,4),
  QTDECOMPRA_7    NUMERIC(18,4),
  QTDECOMPRA_8    NUMERIC(18,4),
  QTDECOMPRA_9    NUMERIC(18,4),
  QTDECOMPRA_10   NUMERIC(18,4),
  QTDECOMPRA_11   NUMERIC(18,4),
  QTDECOMPRA_12   NUMERIC(18,4),
  MEDIASEMANAL_1  NUMERIC(18,4),
  MEDIASEMANAL_2  NUMERIC(18,4),
  MEDIASEMANAL_3  NUMERIC(18,4),
  MEDIASEMANAL_4  NUMERIC(18,4),
  MEDIASEMANAL_5  NUMERIC(18,4),
  MEDIASEMANAL_6  NUMERIC(18,4),
  MEDIASEMANAL_7  NUMERIC(18,4),
  MEDIASEMANAL_8  NUMERIC(18,4),
  MEDIASEMANAL_9  NUMERIC(18,4),
  MEDIASEMANAL_10 NUMERIC(18,4),
  MEDIASEMANAL_11 NUMERIC(18,4),
  MEDIASEMANAL_12 NUMERIC(18,4),
  ESTOQUE_1       NUMERIC(18,4),
  ESTOQUE_2       NUMERIC(18,4),
  ESTOQUE_3       NUMERIC(18,4),
  ESTOQUE_4       NUMERIC(18,4),
  ESTOQUE_5       NUMERIC(18,4),
  ESTOQUE_6       NUMERIC(18,4),
  ESTOQUE_7       NUMERIC(18,4),
  ESTOQUE_8       NUMERIC(18,4),
  ESTOQUE_9       NUMERIC(18,4),
  ESTOQUE_10      NUMERIC(18,4),
  ESTOQUE_11      NUMERIC(18,4),
  ESTOQUE_12      NUMERIC(18,4),
  CODFOR_1        INTEGER,
  CODFOR_2        INTEGER,
  CODFOR_3        INTEGER,
  NOMEFOR_1       VARCHAR(60),
  NOMEFOR_2       VARCHAR(60),
  NOMEFOR_3       VARCHAR(60),
  PCUSTOFOR1      NUMERIC(18,4),
  PCUSTOFOR2      NUMERIC(18,4),
  PCUSTOFOR3      NUMERIC(18,4),
  DATAULTCOMPRA1  DATE,
  DATAULTCOMPRA2  DATE,
  DATAULTCOMPRA3  DATE,
  CONSTRAINT PK_HISTORIC PRIMARY KEY (NREG),
  -- One row per product: stations saving at once add to the same row.
  CONSTRAINT UQ_HISTORIC_CODPRO UNIQUE (CODPRO)
);

-- Stock movements.
CREATE TABLE ES (
  CONTREG         INTEGER NOT NULL,
  CODES           INTEGER,
  DATAES          DATE,
  TIPO            VARCHAR(1),
  ESTATUAL_MEDIO  VARCHAR(1),
  ESTANTERIOR     NUMERIC(18,4),
  ESTOQUE         NUMERIC(18,4),
  QTDEES          NUMERIC(18,4),
  ORIGEM          VARCHAR(10),
  DESCRICAO       VARCHAR(40),
  HISTORICO       VARCHAR(100),
  CODFUNC         INTEGER,
  CODIGO          INTEGER,
  NNOTA           INTEGER,
  PCUSTO          NUMERIC(18,4),
  PVENDA          NUMERIC(18,4),
  CONSTRAINT PK_ES PRIMARY KEY (CONTREG)
);

-- ---------------------------------------------------------------------------
-- DAVs
-- ---------------------------------------------------------------------------

-- Operations offered at closing. DESCRICAO becomes MOV.CONDPGTP.
CREATE TABLE FORPGTO_DAV (
  NREG            INTEGER NOT NULL,
  OP              VARCHAR(1),
  DESCRICAO       VARCHAR(30),
  STATUS          VARCHAR(10),
  STATUS_NOV_DAV  VARCHAR(3),
  CONSTRAINT PK_FORPGTO_DAV PRIMARY KEY (NREG)
);

-- Header of a DAV. STATUS is ABERTO or FECHADO. CANCELA is CANCELADO once cancelled.
CREATE TABLE MOV (
  NUMERO             INTEGER NOT NULL,
  NDAV_FVENDA        INTEGER,
  COD_EMPRESA        INTEGER,
  COD_CAIXA          INTEGER,
  CODC               INTEGER,
  NOMECLI            VARCHAR(40),
  CODFUNC            INTEGER,
  COD_ENTREGADOR     INTEGER,
  DATAMOV            DATE,
  HORA               TIME,
  DATACOND           DATE,
  DATAVENC           DATE,
  DATAFECHAMENTO     DATE,
  STATUS             VARCHAR(10),
  CONDPGTP           VARCHAR(30),
  FORMAPGTO          VARCHAR(1),
  ACRECDESCONT       VARCHAR(1),
  PORC_DESC          NUMERIC(18,4),
  DESCONTO           NUMERIC(18,4),
  VALORVENDA         NUMERIC(18,4),
  VR_DAV_LIQ         NUMERIC(18,4),
  VR_PAGO            NUMERIC(18,4),
  VR_TROCO           NUMERIC(18,4),
  VRTOTALDESCMAX     NUMERIC(18,4),
  DEUPOCONTA         NUMERIC(18,4),
  COMISSAO           NUMERIC(18,4),
  PERC_COMISSAO      NUMERIC(18,4),
  CONTABANC          INTEGER,
  DIAS               INTEGER,
  QTDEPGTO           INTEGER,
  ENTREGAR           VARCHAR(1),
  LOTE               INTEGER,
  PESO               NUMERIC(18,4),
  OBS                VARCHAR(80),
  OBS1               VARCHAR(80),
  ENV_CONTREC        VARCHAR(3),
  VERSAO_DAV         VARCHAR(20),
  IP_MAQUINA         VARCHAR(45),
  NOME_MAQUINA       VARCHAR(30),
  CODUSU_LIBE        INTEGER,
  NOMEOUSU_LIBE      VARCHAR(40),
  COD_F_LIB          INTEGER,
  CUPOMDESCONTO      VARCHAR(40),
  TIPO_DAV           VARCHAR(10),
  CANCELA            VARCHAR(10),
  HISTORICO          VARCHAR(200),
  DATA_CANCELAMENTO  DATE,
  CONSTRAINT PK_MOV PRIMARY KEY (NUMERO)
);

-- Items of a DAV, NUMERO = MOV.NUMERO. CONFIRMA is < once the stock moved
-- (<C for a kit). CANCELADO is CANC on the items of a cancelled DAV.
CREATE TABLE MOVPROD (
  CODLANC        INTEGER NOT NULL,
  NUMERO         INTEGER,
  CODP           INTEGER,
  DESCRICAO      VARCHAR(60),
  QTDEMOV        NUMERIC(18,4),
  VALORUNIT      NUMERIC(18,4),
  VALORTOTAL     NUMERIC(18,4),
  DESCMAX        NUMERIC(18,4),
  VAL_DESC       NUMERIC(18,4),
  PER_DESC       NUMERIC(18,4),
  SOMADESCONTO   NUMERIC(18,4),
  SOMATOTAL      NUMERIC(18,4),
  COMISSAO       NUMERIC(18,4),
  VAL_COMISSAO   NUMERIC(18,4),
  PCUSTO         NUMERIC(18,4),
  PCUSTO_CONTAB  NUMERIC(18,4),
  CFOPPRODUTO    INTEGER,
  CODCLI         INTEGER,
  NOMECLI        VARCHAR(40),
  CODFUNC        INTEGER,
  NOMEFUNC       VARCHAR(35),
  CODLOCAL       INTEGER,
  CODSETOR       INTEGER,
  CONDPGTO       VARCHAR(30),
  CONFCAIXA      VARCHAR(10),
  CONFIRMA       VARCHAR(2),
  DATAMOV        DATE,
  NSERIE_PROD    VARCHAR(40),
  PROD_LB        VARCHAR(2),
  IP_MAQUINA     VARCHAR(45),
  NOME_MAQUINA   VARCHAR(30),
  CANCELADO      VARCHAR(4),
  CONSTRAINT PK_MOVPROD PRIMARY KEY (CODLANC)
);

-- Order pads, one row per item, written by order-taking programs.
CREATE TABLE COMANDA (
  COMANDA       INTEGER,
  NOME_CLIENTE  VARCHAR(50),
  ENDERECO      BLOB SUB_TYPE TEXT,
  CODPROD       INTEGER,
  DESCRICAO     VARCHAR(45),
  OBS_OPCIONAL  VARCHAR(100),
  QTDE          NUMERIC(18,4),
  VALOR         NUMERIC(18,4),
  TOTAL         NUMERIC(18,4),
  STATUS        VARCHAR(10)
);

-- Discount coupons issued by the suite. DISPONIVEL is SIM until used.
CREATE TABLE CUPOMDESCONTO (
  CUPOM_CHAVE       VARCHAR(40) NOT NULL,
  VALOR             NUMERIC(18,4),
  DATAHS            TIMESTAMP,
  DISPONIVEL        VARCHAR(3),
  DATAHS_UTILIZADO  TIMESTAMP,
  OBS               VARCHAR(100),
  CONSTRAINT PK_CUPOMDESCONTO PRIMARY KEY (CUPOM_CHAVE)
);

-- Remote release requests for a blocked customer, answered by another program.
CREATE TABLE LIBERACAO_DAV (
  ID             INTEGER NOT NULL,
  NDAV           INTEGER,
  DATA           DATE,
  HORA           TIME,
  CODCLI         INTEGER,
  CODFUNC_DAV    INTEGER,
  CODFUNC_LIB    INTEGER,
  STATUS_LIB     VARCHAR(20),
  VALOR          NUMERIC(18,4),
  CODUSU_LIBE    INTEGER,
  NOMEOUSU_LIBE  VARCHAR(40),
  MSN            VARCHAR(200),
  CONSTRAINT PK_LIBERACAO_DAV PRIMARY KEY (ID)
);

-- ---------------------------------------------------------------------------
-- Payments, receivables and cheques
-- ---------------------------------------------------------------------------

-- Payment methods. The programs tell term and cheque rows by the names
-- Prazo and Cheque.
CREATE TABLE CONTROLE (
  ID             INTEGER NOT NULL,
  DESCRICAO      VARCHAR(30),
  ATIVO          VARCHAR(3),
  IR_CONTREC     VARCHAR(3),
  IR_CONTCHEQUE  VARCHAR(3),
  CARTAO_INDICE  VARCHAR(3),
  CONSTRAINT PK_CONTROLE PRIMARY KEY (ID)
);

-- Payment conditions of a payment method.
CREATE TABLE FORM_CODICAO (
  ID           INTEGER NOT NULL,
  DESCRICAO    VARCHAR(30),
  ID_CONTROLE  INTEGER,
  CONSTRAINT PK_FORM_CODICAO PRIMARY KEY (ID)
);

-- Bank accounts of the company.
CREATE TABLE CONTA (
  CODIGO  INTEGER NOT NULL,
  BANCO   VARCHAR(40),
  NOME    VARCHAR(60),
  CONTA   VARCHAR(20),
  CONSTRAINT PK_CONTA PRIMARY KEY (CODIGO)
);

-- One row per payment method of a payment. ORIGEM is DAV (DAV = MOV.NUMERO)
-- or ACERTO (NLANC_CONTREC = CONTREC_QUIT.NREG, NCONTA the bank account).
CREATE TABLE FORPGTO (
  NREG                INTEGER NOT NULL,
  DAV                 INTEGER,
  ID_CONTROLE         INTEGER,
  DESCRICAO_CONTROLE  VARCHAR(30),
  ID_CONDPGTO         INTEGER,
  VALOR               NUMERIC(18,4),
  DATA                DATE,
  ORIGEM              VARCHAR(10),
  NLANC_CONTREC       INTEGER,
  NCONTA              INTEGER,
  CONSTRAINT PK_FORPGTO PRIMARY KEY (NREG)
);

-- Cash book. FORMAPGTO names the payment of an exchange of goods.
CREATE TABLE LANCFUNC (
  NREG         INTEGER NOT NULL,
  CODCLI       INTEGER,
  NOMECLI      VARCHAR(45),
  DATALANC     DATE,
  DATAVENC     DATE,
  ORIGEM       VARCHAR(20),
  NTITULO      VARCHAR(20),
  CPLANOCONTA  VARCHAR(20),
  CODFUNC      INTEGER,
  NOMEFUNC     VARCHAR(45),
  NNOTA        VARCHAR(20),
  VALORNOTA    NUMERIC(18,4),
  VALOR        NUMERIC(18,4),
  DESCONTO     NUMERIC(18,4),
  ACRESCIMO    NUMERIC(18,4),
  HISTORICO    VARCHAR(100),
  FORMAPGTO    VARCHAR(30),
  CONSTRAINT PK_LANCFUNC PRIMARY KEY (NREG)
);

-- Daily movement of the cash desk by employee, fed by settlements.
CREATE TABLE MOVDIAFU (
  NREG            INTEGER NOT NULL,
  CODCLI          INTEGER,
  NOMECLI         VARCHAR(45),
  DATALANC        DATE,
  DATAVENC        DATE,
  CODFUNC         INTEGER,
  NOMEFUNC        VARCHAR(45),
  VALOR           NUMERIC(18,4),
  ENTRADA         NUMERIC(18,4),
  DESCONTO        NUMERIC(18,4),
  ACRECIMO        NUMERIC(18,4),
  COMISSAO        NUMERIC(18,4),
  ORIGEM          VARCHAR(20),
  CONDPGTO        VARCHAR(30),
  HISTORICO       VARCHAR(100),
  IMPORTADO       VARCHAR(3),
  N_NBR           VARCHAR(20),
  NNOTA           VARCHAR(20),
  NTITULO         VARCHAR(20),
  NREG_ACRESCIMO  INTEGER,
  NREG_DESCONTO   INTEGER,
  NREG_VENDA      INTEGER,
  OBS1            VARCHAR(80),
  OBS2            VARCHAR(80),
  CONSTRAINT PK_MOVDIAFU PRIMARY KEY (NREG)
);

-- Bank reconciliation entries. CODIGO is 0 on the rows of a settlement.
CREATE TABLE BANC (
  CODIGO         INTEGER,
  DATALANC       DATE,
  DATAVENC       DATE,
  DEBCRED        VARCHAR(10),
  OPERACAO       VARCHAR(20),
  NCHEQUE        VARCHAR(20),
  CODPLANOCONTA  VARCHAR(20),
  DESCRICAO      VARCHAR(60),
  CONTA          VARCHAR(20),
  CRED           NUMERIC(18,4)
);

-- Instalments of a DAV. CONF is _ before it becomes a receivable, < after.
CREATE TABLE PARCELAS (
  NREG      INTEGER NOT NULL,
  NDAV      INTEGER,
  DATA      DATE,
  VALOR     NUMERIC(18,4),
  TIPOPAR   VARCHAR(5),
  QTDEDIA   VARCHAR(5),
  DATALANC  DATE,
  CONF      VARCHAR(1),
  CONSTRAINT PK_PARCELAS PRIMARY KEY (NREG)
);

-- Open receivables. A settlement copies each settled row to NOTAS_PG and
-- deletes it here. PREVBAIXA is a text: BAIXA marks a row as no longer open.
-- NNOTA is the note (the DAV number for a DAV's instalments) as text.
-- CONTREC_QUIT is the settlement that created the row (rest, refinancing).
CREATE TABLE CONTREC (
  CONTLANC           INTEGER NOT NULL,
  COD_EMPRESA        INTEGER,
  CODCLI             INTEGER,
  NOME               VARCHAR(40),
  CODFUNC            INTEGER,
  NOMEFUNC           VARCHAR(35),
  NNOTA              VARCHAR(20),
  NDAV               INTEGER,
  NTITULO            VARCHAR(20),
  NTITULOINTEIRO     VARCHAR(20),
  HISTORICO          VARCHAR(100),
  OPERACAO           VARCHAR(20),
  ORIGEM             VARCHAR(10),
  CONDPGTO           VARCHAR(30),
  DATA               DATE,
  DATALANC           DATE,
  HORA               TIME,
  DATAVENC           DATE,
  DATAVENCBAR        DATE,
  DATABAIXA          DATE,
  PREVBAIXA          VARCHAR(10),
  VALOR              NUMERIC(18,4),
  VALORINICIAL       NUMERIC(18,4),
  VALOR_JUROS        NUMERIC(18,4),
  JUROS              NUMERIC(18,4),
  DESCONTO           NUMERIC(18,4),
  ABATER             NUMERIC(18,4),
  CIMENTO            NUMERIC(18,4),
  COMISSAO           NUMERIC(18,4),
  BANCO              VARCHAR(40),
  N_DO_BANCO         VARCHAR(10),
  CONTA              VARCHAR(20),
  NBOLETO            VARCHAR(20),
  NCHEQUE            VARCHAR(20),
  CODE               VARCHAR(20),
  NSERIEECF          VARCHAR(20),
  CAMINHO_PDV        VARCHAR(100),
  LIBERACLIENTEBLOQ  VARCHAR(20),
  MARQ               VARCHAR(1),
  MARQACERTP         VARCHAR(1),
  CONTREC_QUIT       INTEGER,
  CONSTRAINT PK_CONTREC PRIMARY KEY (CONTLANC)
);

-- Settlements of receivables, one row per settlement. OPERACAO is Q (paid in
-- full), D (part payment, the rest rebooked) or F (refinanced); NREG comes
-- from the TAB_AUXILIAR row NUM_CONTREC_QUIT. DINHEIRO, CARTAO, CHEQUE and
-- BOLETO split the amount received by kind; P_ columns describe a refinancing.
CREATE TABLE CONTREC_QUIT (
  NREG            INTEGER NOT NULL,
  CODCLI          VARCHAR(20),
  NOMECLI         VARCHAR(40),
  OPERACAO        VARCHAR(1),
  DATABAIXA       DATE,
  HORA_ACERTO     TIME,
  CODFUNC         VARCHAR(10),
  IR_CAIXA        VARCHAR(1),
  IR_COMISSAO     VARCHAR(1),
  TOTALNOTAS      NUMERIC(18,4),
  JUROS           NUMERIC(18,4),
  DESCONTO        NUMERIC(18,4),
  ACRESCIMO       NUMERIC(18,4),
  TOTAL           NUMERIC(18,4),
  VRRECEBIDO      NUMERIC(18,4),
  REST_C_JUROS    VARCHAR(3),
  VRRESTANTE      NUMERIC(18,4),
  DATARESTANTE    DATE,
  OBS             VARCHAR(60),
  DINHEIRO        CURRENCY,
  CARTAO          CURRENCY,
  CHEQUE          CURRENCY,
  BOLETO          CURRENCY,
  VERSAO          VARCHAR(20),
  CODLANC_ORIGEM  INTEGER,
  P_VALOR         NUMERIC(18,4),
  P_VRREAJUSTADO  NUMERIC(18,4),
  P_NPARCELA      VARCHAR(10),
  P_REAJUSTE      NUMERIC(18,4),
  HISTORICO       BLOB SUB_TYPE TEXT,
  P_DATA1         DATE,
  P_DATA2         DATE,
  P_DATA3         DATE,
  P_DATA4         DATE,
  P_DATA5         DATE,
  P_DATA6         DATE,
  P_DATA7         DATE,
  P_DATA8         DATE,
  P_DATA9         DATE,
  P_DATA10        DATE,
  P_DATA11        DATE,
  P_DATA12        DATE,
  P_DATA13        DATE,
  P_DATA14        DATE,
  P_DATA15        DATE,
  P_VALOR1        NUMERIC(18,4),
  P_VALOR2        NUMERIC(18,4),
  P_VALOR3        NUMERIC(18,4),
  P_VALOR4        NUMERIC(18,4),
  P_VALOR5        NUMERIC(18,4),
  P_VALOR6        NUMERIC(18,4),
  P_VALOR7        NUMERIC(18,4),
  P_VALOR8        NUMERIC(18,4),
  P_VALOR9        NUMERIC(18,4),
  P_VALOR10       NUMERIC(18,4),
  P_VALOR11       NUMERIC(18,4),
  P_VALOR12       NUMERIC(18,4),
  P_VALOR13       NUMERIC(18,4),
  P_VALOR14       NUMERIC(18,4),
  P_VALOR15       NUMERIC(18,4),
  CONSTRAINT PK_CONTREC_QUIT PRIMARY KEY (NREG)
);

-- Settled receivables: a copy of the CONTREC row with the settlement
-- (NLANC_CONTREC = CONTREC_QUIT.NREG), its date and the days paid late
-- (QTDEDIAPG, negative when paid early).
CREATE TABLE NOTAS_PG (
  CONTLANC        INTEGER NOT NULL,
  CODCLI          INTEGER,
  NOME            VARCHAR(40),
  CODFUNC         INTEGER,
  NOMEFUNC        VARCHAR(40),
  NNOTA           VARCHAR(20),
  NTITULO         VARCHAR(20),
  NTITULOINTEIRO  VARCHAR(20),
  HISTORICO       VARCHAR(100),
  CONDPGTO        VARCHAR(30),
  TIPOREC         VARCHAR(20),
  CONTA           VARCHAR(20),
  DATALANC        DATE,
  DATAVENC        DATE,
  DATAVENCBAR     DATE,
  PREVBAIXA       VARCHAR(10),
  DATABAIXA       DATE,
  QTDEDIAPG       INTEGER,
  VALOR           NUMERIC(18,4),
  VALORINICIAL    NUMERIC(18,4),
  VALOR_JUROS     NUMERIC(18,4),
  JUROS           NUMERIC(18,4),
  JUROS_DESC      NUMERIC(18,4),
  DESCONTO        NUMERIC(18,4),
  COMISSAO        NUMERIC(18,4),
  ABATER          NUMERIC(18,4),
  VALORABATIDO    NUMERIC(18,4),
  PERC_ACREC      NUMERIC(18,4),
  PERC_DESC       NUMERIC(18,4),
  VR_ACREC        NUMERIC(18,4),
  VR_DESC         NUMERIC(18,4),
  VRECEBIDO       NUMERIC(18,4),
  SALDO_DEVEDOR   NUMERIC(18,4),
  LOGFUNC         VARCHAR(40),
  MEMOPRODUTO     BLOB SUB_TYPE TEXT,
  NLANC_CONTREC   INTEGER,
  CONSTRAINT PK_NOTAS_PG PRIMARY KEY (CONTLANC)
);

-- Post-dated cheques held by the shop. MARCAR stays null while held.
-- CODLANC_ORIGEM is the settlement (CONTREC_QUIT.NREG) that took the cheque.
CREATE TABLE CHEQUE_PRE (
  CODIGO           INTEGER NOT NULL,
  CODCLI           INTEGER,
  CLIENTE          VARCHAR(50),
  NCHEQUE          VARCHAR(20),
  DATARECEBI       DATE,
  DATAVENC         DATE,
  VALOR            NUMERIC(18,4),
  DAV              INTEGER,
  ORIGEM           VARCHAR(10),
  OBS              VARCHAR(100),
  SITUACAO_CHEQUE  VARCHAR(20),
  MARCAR           VARCHAR(10),
  CODLANC_ORIGEM   INTEGER,
  CONSTRAINT PK_CHEQUE_PRE PRIMARY KEY (CODIGO)
);

-- Cheque instalments of a DAV, NDOC = MOV.NUMERO.
CREATE TABLE PARCELAS_CHEQUE (
  ID        INTEGER NOT NULL,
  NDOC      INTEGER,
  DATAVENC  DATE,
  VALOR     NUMERIC(18,4),
  ORIGEM    VARCHAR(10),
  DATALANC  DATE,
  CONSTRAINT PK_PARCELAS_CHEQUE PRIMARY KEY (ID)
);

-- ---------------------------------------------------------------------------
-- Cash desk
-- ---------------------------------------------------------------------------

-- Opening float, supplies (SUPRIMENTO) and withdrawals (SANGRIA) of an operator.
CREATE TABLE SUPRI_SANG (
  ID               INTEGER NOT NULL,
  DATA             DATE,
  HORA             TIME,
  CODFUNC          INTEGER,
  CODCAIXA         INTEGER,
  TIPO_SUPRI_SANG  VARCHAR(10),
  VALOR            NUMERIC(18,4),
  HISTORICO        VARCHAR(100),
  CONSTRAINT PK_SUPRI_SANG PRIMARY KEY (ID)
);

-- ---------------------------------------------------------------------------
-- Logs
-- ---------------------------------------------------------------------------

-- Failures caught by the programs. CODCLI and CODFUNC are texts so that a
-- failure before anyone logged in (no operator code yet) is still recorded.
CREATE TABLE ERROS (
  ID             INTEGER NOT NULL,
  APLICATIVO     VARCHAR(20),
  VERSAO         VARCHAR(20),
  TELA           VARCHAR(20),
  POSICAO_FONTE  VARCHAR(100),
  DATA           DATE,
  HORA           TIME,
  CODCLI         VARCHAR(20),
  CODFUNC        VARCHAR(20),
  NDOC           VARCHAR(10),
  MSN            VARCHAR(4000),
  CONSTRAINT PK_ERROS PRIMARY KEY (ID)
);

-- Audit trail of the suite. The DAV program only keeps its generator in step.
CREATE TABLE AUDITO (
  NREQ  INTEGER NOT NULL,
  CONSTRAINT PK_AUDITO PRIMARY KEY (NREQ)
);
