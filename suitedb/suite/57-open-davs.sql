-- The open DAVs of one customer and of one employee, for the search of the
-- page "Dav Aberto". Only an open DAV (not cancelled; an estimate, a
-- conditional sale or a packing list, or still to be closed at the cash
-- desk) carries its code here, every other one NULL: the search reads the
-- open DAVs of the code and none of the closed ones, however many DAVs the
-- code has had. The engine uses an index of an expression only where the
-- query compares that very expression, written the same way.
CREATE INDEX IX_MOV_ABERTO_CODC ON MOV COMPUTED BY (
  IIF(CANCELA IS NULL AND (CONDPGTP IN ('CONDIC.', 'ROMANEIO', 'ORCAMENTO') OR STATUS = 'ABERTO' OR STATUS IS NULL),
      CODC, NULL));

CREATE INDEX IX_MOV_ABERTO_CODFUNC ON MOV COMPUTED BY (
  IIF(CANCELA IS NULL AND (CONDPGTP IN ('CONDIC.', 'ROMANEIO', 'ORCAMENTO') OR STATUS = 'ABERTO' OR STATUS IS NULL),
      CODFUNC, NULL));
