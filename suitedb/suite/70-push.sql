-- The management-data push: the suite's parameter rows it reads
-- (GESTAO_DTSINC, a day from which the sales summaries are pushed again).
CREATE TABLE PARAMETROS (
  SIGLA  VARCHAR(30) NOT NULL,
  VALOR  VARCHAR(100),
  CONSTRAINT PK_PARAMETROS PRIMARY KEY (SIGLA)
);
