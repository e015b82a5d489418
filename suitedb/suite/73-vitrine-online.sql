-- E-commerce bridge (Vitrine): the products imported from an online sales
-- system take their fiscal columns as that system gives them. Each change
-- is a statement of its own.

-- NUMERO repeats the product's code; CSOSN and CST its tax codes; CEST and
-- the two CFOPs (sales within and outside the state) its fiscal codes;
-- SEQUENCIA the rate's slot on the fiscal printer.
ALTER TABLE PRODUTO ADD NUMERO INTEGER;
ALTER TABLE PRODUTO ADD CSOSN VARCHAR(3);
ALTER TABLE PRODUTO ADD CST VARCHAR(3);
ALTER TABLE PRODUTO ADD CEST VARCHAR(10);
ALTER TABLE PRODUTO ADD CFOP_DENTROUF VARCHAR(4);
ALTER TABLE PRODUTO ADD CFOP_FORAUF VARCHAR(4);
ALTER TABLE PRODUTO ADD SEQUENCIA VARCHAR(2);

-- The tax situation is a word ("ICMS", "SUBTRIBUTARIA"), not a code.
ALTER TABLE PRODUTO ALTER COLUMN SITTRIBUTARIA TYPE VARCHAR(20);
