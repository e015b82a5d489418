-- PIX charges: the one-row settings of the payment service provider, kept by
-- the management side of the suite. Every desk reads this table, so the
-- programs take the client secret and the certificate and proxy passwords
-- from the owner-only secrets file instead of the clear columns below.
CREATE TABLE CONFIG_PIX (
  ID                      INTEGER NOT NULL,
  RECEBEDOR_NOME          VARCHAR(100),
  RECEBEDOR_CEP           VARCHAR(10),
  RECEBEDOR_CIDADE        VARCHAR(60),
  RECEBEDOR_UF            VARCHAR(2),
  AMBIENTE                INTEGER,       -- 0 test, 1 production, 2 pre-production
  TIMEOUT                 INTEGER,       -- milliseconds
  PROXY_HOST              VARCHAR(100),
  PROXY_PORTA             VARCHAR(10),
  PROXY_USER              VARCHAR(60),
  PROXY_PASS              VARCHAR(60),
  LOG_ARQUIVO             VARCHAR(255),
  LOG_NIVEL               INTEGER,
  PIX_PSP                 INTEGER,       -- provider index
  AUTENTICACAO_MANUAL     INTEGER,       -- 1: keep the access token between runs
  BANCO_CHAVEPIX          VARCHAR(100),
  BANCO_CLIENTID          VARCHAR(255),
  BANCO_CLIENTSECRET      VARCHAR(255),
  BANCO_DEVELAPPKEY       VARCHAR(255),
  BANCO_ARQ_CHAVEPRIVADA  VARCHAR(255),
  BANCO_ARQ_CERTIFICADO   VARCHAR(255),
  SENHA_CERT              VARCHAR(100),
  ARQUIVO_CERT_PFX        VARCHAR(255),
  COBRANCA_EXPIRAR        INTEGER,       -- seconds
  CONSTRAINT PK_CONFIG_PIX PRIMARY KEY (ID)
);
