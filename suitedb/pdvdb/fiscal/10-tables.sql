-- The database of a terminal of the other front-of-store product, whose file
-- is named FISCAL.FDB: its NFC-e lie in NFCE and NFCE_ITEM. Its schema
-- belongs to that product; these are the columns the SINTEGRA program
-- reads. Run against an empty database created with the default character
-- set WIN1252.

-- One NFC-e: SITUACAO_NFCE "Autorizada" once authorised.
CREATE TABLE NFCE (
  COD_NFCE       INTEGER NOT NULL,
  DATA_LANC      TIMESTAMP,
  MODELO         INTEGER,
  SERIE          INTEGER,
  SITUACAO_NFCE  VARCHAR(20),
  NUM_NF         INTEGER,
  CONSTRAINT PK_NFCE PRIMARY KEY (COD_NFCE)
);

-- Its items' amounts: the item's total is VPROD - VDESC + VFRETE + VSEG + VOUTRO.
CREATE TABLE NFCE_ITEM (
  COD_NFCE  INTEGER NOT NULL,
  VPROD     NUMERIC(18,4),
  VDESC     NUMERIC(18,4),
  VFRETE    NUMERIC(18,4),
  VSEG      NUMERIC(18,4),
  VOUTRO    NUMERIC(18,4)
);

CREATE INDEX IX_NFCE_ITEM_COD_NFCE ON NFCE_ITEM (COD_NFCE);
