-- Indexes for the counter's price and label look-ups, so that pricing one
-- item reads a handful of index pages instead of whole tables.

-- Scale labels and barcodes: the product's own barcode, then its further ones.
CREATE INDEX IX_PRICING_PRODUTO_CODBARRA ON PRODUTO (CODIGOBARRA);
CREATE INDEX IX_PRICING_BARRA_CODBARRA ON BARRA (CODBARRA);

-- Auxiliary codes with a price of their own.
CREATE INDEX IX_PRICING_PVAUX_CODIGO ON TABELA_PVAUX (CODIGO_AUXILIAR);

-- The customer's discount per product group, and the discounts a group allows.
CREATE INDEX IX_PRICING_TABPRECO_CLI_GRUPO ON TABELA_PRECO (ID_CLIENTE, ID_GRUPO);
CREATE INDEX IX_PRICING_GRUPOTAB_GRUPO ON GRUPO_TABELA (COD_GRUPO);
