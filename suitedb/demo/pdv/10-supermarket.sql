-- The second demo company: a small supermarket selling at the checkout in
-- the PDV layout (the barcode grid), where the cashier opens the register
-- with the day's float before the first sale. The same staff, customers and
-- products as the first company, on a database of its own: run after
-- ../*.sql.

UPDATE EMPRESA SET
  NOME = 'Supermercado Bom Preço Comércio de Alimentos Ltda', NOMEFANTASIA = 'Supermercado Bom Preço',
  CPF_CGC = '58260417000173', ENDERECO = 'Avenida do Contorno', ENDNUMERO = '5400', BAIRRO = 'Funcionários',
  CEP = '30110-039', TELEFONE1 = '(31) 3281-7700',
  DAV_MODELO_VISUAL = 'PDV',
  CABECALHOCUPOM1 = 'SUPERMERCADO BOM PREÇO', CABECALHOCUPOM2 = 'Aberto todos os dias', CABECALHOCUPOM3 = 'das 7h às 22h'
WHERE CODIGO = 1;

UPDATE CONTA SET NOME = 'SUPERMERCADO BOM PREÇO - MOVIMENTO' WHERE CODIGO = 1;

-- The cashier sells and closes each sale at the checkout: nothing waits for
-- another cash desk.
UPDATE CONFTELA SET STATUS = 'NAO' WHERE SIGLA = 'T_FECH_DAV_CAIXA';
