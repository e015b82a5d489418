-- Field-sales bridge (Caravela): the export of customers, products and
-- prices to the field-sales server.

-- A salesman's id on the field-sales server, filled from the server when empty.
ALTER TABLE FUNCION ADD ID_SERVER_FV VARCHAR(20);

-- When a customer was last changed, by the suite (DATAALT) or another
-- program (DATAATUALIZACAO), and the customer's mobile number.
ALTER TABLE CLIENTES ADD CELULAR VARCHAR(20);
ALTER TABLE CLIENTES ADD DATAALT TIMESTAMP;
ALTER TABLE CLIENTES ADD DATAATUALIZACAO TIMESTAMP;
-- Registration, e-mail and contact, which the export sends too.
ALTER TABLE CLIENTES ADD RG VARCHAR(20);
ALTER TABLE CLIENTES ADD EMAIL VARCHAR(100);
ALTER TABLE CLIENTES ADD NOMECONTATO VARCHAR(60);

-- The discount a salesman may give on the product in the field.
ALTER TABLE PRODUTO ADD DESC_FORCA_VENDA NUMERIC(18,4);

-- Sectors: each belongs to one salesman (CODFUNC); a customer's LOCAL
-- names its sector (LOCAL.CODSETOR).
CREATE TABLE SERTOR (
  CODIGO   INTEGER NOT NULL,
  CODFUNC  INTEGER,
  CONSTRAINT PK_SERTOR PRIMARY KEY (CODIGO)
);

-- The salesmen's mobile devices and the salesman's id on the field-sales server.
CREATE TABLE MOBILE (
  CODFUNC    INTEGER NOT NULL,
  ID_MOBILE  VARCHAR(60),
  ID_SERVER  VARCHAR(20)
);

-- The export's look-ups: the products changed since its stamp, and a
-- salesman's customers through his sectors and their places.
CREATE INDEX IX_PRODUTO_DATAATUALIZACAO ON PRODUTO (DATAATUALIZACAO);
CREATE INDEX IX_SERTOR_CODFUNC ON SERTOR (CODFUNC);
CREATE INDEX IX_LOCAL_CODSETOR ON LOCAL (CODSETOR);
CREATE INDEX IX_CLIENTES_CODLOCAL ON CLIENTES (CODLOCAL);
