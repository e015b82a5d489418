-- What Escriba's hidden stock import writes into ESTOQUE_INI beside the
-- inventory's columns: its own key from a generator, the group and the
-- product's code as the PDV export wrote it.
ALTER TABLE ESTOQUE_INI ADD NREG INTEGER;
ALTER TABLE ESTOQUE_INI ADD GRUPO VARCHAR(5);
ALTER TABLE ESTOQUE_INI ADD CODIGOBARRA VARCHAR(20);
CREATE GENERATOR ESTOQUE_INI_NREG_GEN;
