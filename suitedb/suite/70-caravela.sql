-- Field-sales bridge (Caravela): what it keeps of the field-sales server.

-- The company's id on the field-sales server, filled from the server when empty.
ALTER TABLE EMPRESA ADD FV_IDEMPRESA VARCHAR(20);
