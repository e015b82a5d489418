-- Field-sales bridge (Caravela): what it keeps of the field-sales server.

-- The company's id on the field-sales server, filled from the server when empty.
ALTER TABLE EMPRESA ADD FV_IDEMPRESA VARCHAR(20);

-- The field order a DAV came from, and the salesman's remarks on it.
ALTER TABLE MOV ADD FV_PEDIDO INTEGER;
ALTER TABLE MOV ADD OBS_PED VARCHAR(500);
-- Field customers' names reach 45 characters on a DAV's header.
ALTER TABLE MOV ALTER COLUMN NOMECLI TYPE VARCHAR(45);

-- A field customer: its id on the field side, its second phone, remarks
-- and the salesman who registered it (registration, e-mail and contact:
-- 71-caravela-export.sql).
ALTER TABLE CLIENTES ADD CODE VARCHAR(20);
ALTER TABLE CLIENTES ADD FAX VARCHAR(20);
ALTER TABLE CLIENTES ADD REFCOMERCIAL1 VARCHAR(100);
ALTER TABLE CLIENTES ADD REFCOMERCIAL2 VARCHAR(100);
ALTER TABLE CLIENTES ADD CODFUNC INTEGER;

-- Customer codes the database assigns when a program inserts a row without one.
CREATE GENERATOR CLIENTES_CODIGO_GEN;

SET TERM ^ ;

CREATE TRIGGER CLIENTES_BI FOR CLIENTES
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.CODIGO IS NULL) THEN NEW.CODIGO = GEN_ID(CLIENTES_CODIGO_GEN, 1);
END^

SET TERM ; ^

-- The order import's look-up of a field order's DAV and the customer
-- import's look-up of a field customer.
CREATE INDEX IX_MOV_NDAV_FVENDA ON MOV (NDAV_FVENDA);
CREATE INDEX IX_CLIENTES_CODE ON CLIENTES (CODE);
