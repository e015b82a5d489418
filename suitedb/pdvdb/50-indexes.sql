-- The bridge's duplicate checks: a DAV already handed over, a sale already
-- imported.
CREATE INDEX IX_ORCAMENTO_SEQUENCIA_DAV ON ORCAMENTO (SEQUENCIA_DAV);
CREATE INDEX IX_VENDAS_CHAVE_NFCE ON VENDAS (CHAVE_NFCE);
