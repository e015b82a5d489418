-- Domains of the suite that our programs name: CURRENCY is the type the
-- settlement program gives the payment columns it adds to an older database.

CREATE DOMAIN CURRENCY AS NUMERIC(18,4);
