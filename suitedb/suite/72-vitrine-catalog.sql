-- E-commerce bridge (Vitrine): the catalogue sent to the web shops, their
-- databases and web API, and the product pictures sent by FTP.

-- Each shop's FTP server for the product pictures. FTP_SENHA is the suite's
-- own column: the bridge uses it to log in and never shows or logs it.
ALTER TABLE LOJAS ADD FTP_HOST VARCHAR(100);
ALTER TABLE LOJAS ADD FTP_PORTA INTEGER;
ALTER TABLE LOJAS ADD FTP_USUARIO VARCHAR(60);
ALTER TABLE LOJAS ADD FTP_SENHA VARCHAR(60);
ALTER TABLE LOJAS ADD FTP_CAMINHO_IMG VARCHAR(200);

-- The invoice link the suite keeps with a store's stock row.
ALTER TABLE LOJA_ESTOQUE ADD NLIGACAO_NF INTEGER;

-- Groups and subgroups that go to the shops ("SIM"); a subgroup with a
-- group (CODIGO_GRUPO) becomes a child category of it.
ALTER TABLE GRUPO ADD ENVIA_ECOMMERCE VARCHAR(3);
ALTER TABLE SUBGRUPO ADD CODIGO_GRUPO INTEGER;
ALTER TABLE SUBGRUPO ADD ENVIA_ECOMMERCE VARCHAR(3);

-- A product's own switch for the shops, and its picture kept in the
-- database for a station that lacks the file IMG_ECOMMERCE names.
ALTER TABLE PRODUTO ADD ENVIA_ECOMMERCE VARCHAR(3);
ALTER TABLE PRODUTO ADD ARQ_IMG BLOB SUB_TYPE BINARY;
