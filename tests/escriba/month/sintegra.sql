-- The SINTEGRA database of the month (tests/escriba/month/suite.sql): the
-- products of the PDV text exports, one kept with its code's zeros and one
-- without.

INSERT INTO TIPO75 (CODIGOPRODUTO, DESCRICAO) VALUES ('00000000000025', 'LÁPIS DE COR 12 CORES');
INSERT INTO TIPO75 (CODIGOPRODUTO, DESCRICAO) VALUES ('26', 'GIZ DE CERA 12 CORES');
