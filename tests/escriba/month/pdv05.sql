-- The database of terminal "Caixa 05", a second till of the suite's own
-- PDV, for March 2024: one sale of 31/03 authorised on 01/04 (so no day of
-- March in register 61), of product 07890000012345, which "Caixa 01" sells
-- too under its own product number. Register 61R gives the month one line
-- for that product and rate, the two terminals' quantities and values
-- added up.

INSERT INTO GRUPO_ICMS (COD_GRP, TIPO_GRP, ALIQUOTA_GRP) VALUES ('T18', 'TRI', 18);

INSERT INTO PRODUTO (COD_PRO, NOME_PRO, CODIGO_BARRA_PRO, ICMS_CF_EST) VALUES (50, 'SABONETE', '7890000012345', 'T18');

INSERT INTO VENDAS (COD_VEN, DATA_VEN, COD_EMP, TOTAL_VEN, CANCELADA_VEN, CODIFICACAO_FISCAL, OFFLINE, NFCE_DATA_AUT,
                    CHAVE_NFCE, NFCE_NUM, NFCE_PROTOCOLO, NFCE_CANCELADA, NFCE_STATUS)
  VALUES (1, '2024-03-31', 1, 10.32, 0, '2D', '0', '2024-04-01 00:05:00', '31240447391826000192650020000000011000000011',
          1, '131240000000001', 'N', 'Autorizada');

INSERT INTO ITENS_VENDA (COD_VEN, ORDEM, COD_PRO, COD_EMP, QUANT, VALOR, CANCELADO) VALUES (1, 1, 50, 1, 2, 5.16, 0);
