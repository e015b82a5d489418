-- An online sales system's NFC-e cash sales with their items, as the
-- bridge's tests make them; its catalogue is onlinecatalog.sql. The
-- system's own schema has more.

CREATE TABLE venda_caixas (
  id INT NOT NULL AUTO_INCREMENT,
  data_registro DATETIME NOT NULL,
  valor_total DECIMAL(15,4) NOT NULL DEFAULT 0,
  updated_at DATETIME NOT NULL,
  estado VARCHAR(20) NOT NULL DEFAULT '',
  chave VARCHAR(44) NULL,
  nfcnumero INT NULL,
  observacao VARCHAR(255) NULL,
  PRIMARY KEY (id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE item_venda_caixas (
  id INT NOT NULL AUTO_INCREMENT,
  venda_caixa_id INT NOT NULL,
  produto_id INT NOT NULL,
  quantidade DECIMAL(15,4) NOT NULL DEFAULT 0,
  valor DECIMAL(15,4) NOT NULL DEFAULT 0,
  PRIMARY KEY (id),
  KEY venda_caixa_id (venda_caixa_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
