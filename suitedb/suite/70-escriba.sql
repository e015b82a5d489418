-- What Escriba, the SINTEGRA program, needs of the suite database beyond
-- the tables above.

-- The connection of the company's SINTEGRA database ("host:path", or a path).
ALTER TABLE EMPRESA ADD CAMINHO_SINTEGRA VARCHAR(200);

-- Items of the suite's invoices: Escriba fills their empty amount columns
-- with zero before it reads them. Escriba's invoice registers add
-- their columns in their own scripts.
CREATE TABLE LANCNF2 (
  NLANC   INTEGER NOT NULL,
  VFCPST  NUMERIC(18,4)
);
