-- The front-of-store terminals. ENDERECO names a terminal's PDV database
-- ("host:path" or a path), TERMINAL is its name, DESATIVAR "NAO" or null
-- while it is active.
CREATE TABLE TERMINAL (
  CODIGO     INTEGER NOT NULL,
  TERMINAL   VARCHAR(40),
  ENDERECO   VARCHAR(200),
  DESATIVAR  VARCHAR(3),
  CONSTRAINT PK_TERMINAL PRIMARY KEY (CODIGO)
);
