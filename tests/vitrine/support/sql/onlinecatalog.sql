-- The catalogue of an online sales system, and of a restaurant system that
-- takes the same export: categories, products and their stock rows. The
-- systems' own schemas have more.

CREATE TABLE categorias (
  id INT NOT NULL,
  nome VARCHAR(60) NOT NULL DEFAULT '',
  created_at DATETIME NULL,
  updated_at DATETIME NULL,
  PRIMARY KEY (id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE produtos (
  id INT NOT NULL,
  nome VARCHAR(100) NOT NULL DEFAULT '',
  cor VARCHAR(20) NULL,
  valor_livre TINYINT NOT NULL DEFAULT 0,
  clistserv VARCHAR(10) NULL,
  codigo_anp VARCHAR(20) NULL,
  descricao_anp VARCHAR(100) NULL,
  categoria_id INT NULL,
  valor_venda DECIMAL(15,4) NOT NULL DEFAULT 0,
  ncm VARCHAR(13) NULL,
  codbarras VARCHAR(20) NULL,
  cest VARCHAR(10) NULL,
  imagem VARCHAR(100) NULL,
  ESTOQUE_MINIMO DECIMAL(15,4) NOT NULL DEFAULT 0,
  REFERENCIA VARCHAR(30) NULL,
  cst_csosn VARCHAR(3) NULL,
  cst_pis VARCHAR(3) NULL,
  cst_cofins VARCHAR(3) NULL,
  cst_ipi VARCHAR(3) NULL,
  unidade_compra VARCHAR(10) NULL,
  conversao_unitaria INT NOT NULL DEFAULT 1,
  unidade_venda VARCHAR(10) NULL,
  perc_icms DECIMAL(10,4) NOT NULL DEFAULT 0,
  perc_pis DECIMAL(10,4) NOT NULL DEFAULT 0,
  cfop_saida_estadual VARCHAR(4) NULL,
  cfop_saida_inter_estadual VARCHAR(4) NULL,
  alerta_vencimento INT NOT NULL DEFAULT 0,
  gerenciar_estoque TINYINT NOT NULL DEFAULT 0,
  created_at DATETIME NULL,
  updated_at DATETIME NULL,
  PRIMARY KEY (id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE estoques (
  id INT NOT NULL AUTO_INCREMENT,
  produto_id INT NOT NULL,
  quantidade DECIMAL(15,4) NOT NULL DEFAULT 0,
  valor_compra DECIMAL(15,4) NOT NULL DEFAULT 0,
  created_at DATETIME NULL,
  updated_at DATETIME NULL,
  PRIMARY KEY (id),
  KEY produto_id (produto_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
