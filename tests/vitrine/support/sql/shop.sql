-- A web shop's database, as the bridge's tests make it: the tables and
-- columns that the order import, the catalogue upload and the initial
-- configuration read and write. The shop's own schema has more.

CREATE TABLE `order` (
  order_id INT NOT NULL AUTO_INCREMENT,
  invoice_prefix VARCHAR(26) NOT NULL DEFAULT '',
  order_status_id INT NOT NULL DEFAULT 0,
  customer_id INT NOT NULL DEFAULT 0,
  firstname VARCHAR(32) NOT NULL DEFAULT '',
  lastname VARCHAR(32) NOT NULL DEFAULT '',
  email VARCHAR(96) NOT NULL DEFAULT '',
  cnpj VARCHAR(20) NULL,
  cpf VARCHAR(20) NULL,
  payment_city VARCHAR(128) NOT NULL DEFAULT '',
  payment_method VARCHAR(128) NOT NULL DEFAULT '',
  payment_zone VARCHAR(128) NOT NULL DEFAULT '',
  total DECIMAL(15,4) NOT NULL DEFAULT 0,
  date_added DATETIME NOT NULL,
  PRIMARY KEY (order_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE order_product (
  order_product_id INT NOT NULL AUTO_INCREMENT,
  order_id INT NOT NULL,
  product_id INT NOT NULL,
  name VARCHAR(255) NOT NULL DEFAULT '',
  quantity INT NOT NULL DEFAULT 0,
  price DECIMAL(15,4) NOT NULL DEFAULT 0,
  total DECIMAL(15,4) NOT NULL DEFAULT 0,
  PRIMARY KEY (order_product_id),
  KEY order_id (order_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE order_total (
  order_total_id INT NOT NULL AUTO_INCREMENT,
  order_id INT NOT NULL,
  code VARCHAR(32) NOT NULL,
  title VARCHAR(255) NOT NULL DEFAULT '',
  value DECIMAL(15,4) NOT NULL DEFAULT 0,
  PRIMARY KEY (order_total_id),
  KEY order_id (order_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE order_status (
  order_status_id INT NOT NULL AUTO_INCREMENT,
  language_id INT NOT NULL,
  name VARCHAR(32) NOT NULL,
  PRIMARY KEY (order_status_id, language_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The states a shop is installed with: the import reads 1 (awaiting
-- payment) and 18 (payment confirmed); the others are the shop's own.
INSERT INTO order_status (order_status_id, language_id, name) VALUES
  (1, 2, 'Aguardando Pagamento'), (2, 2, 'Processando'), (5, 2, 'Completo'), (7, 2, 'Cancelado'),
  (18, 2, 'Pagamento confirmado');

CREATE TABLE customer (
  customer_id INT NOT NULL AUTO_INCREMENT,
  firstname VARCHAR(32) NOT NULL DEFAULT '',
  lastname VARCHAR(32) NOT NULL DEFAULT '',
  email VARCHAR(96) NOT NULL DEFAULT '',
  telephone VARCHAR(32) NOT NULL DEFAULT '',
  cpf VARCHAR(20) NULL,
  cnpj VARCHAR(20) NULL,
  rg VARCHAR(20) NULL,
  razao_social VARCHAR(128) NULL,
  inscricao_estadual VARCHAR(20) NULL,
  data_nascimento DATE NULL,
  sexo VARCHAR(1) NULL,
  address_id INT NOT NULL DEFAULT 0,
  date_added DATETIME NOT NULL,
  PRIMARY KEY (customer_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE address (
  address_id INT NOT NULL AUTO_INCREMENT,
  customer_id INT NOT NULL,
  apelido VARCHAR(64) NULL,
  numero VARCHAR(16) NULL,
  address_1 VARCHAR(128) NOT NULL DEFAULT '',
  address_2 VARCHAR(128) NOT NULL DEFAULT '',
  complemento VARCHAR(128) NULL,
  city VARCHAR(128) NOT NULL DEFAULT '',
  postcode VARCHAR(10) NOT NULL DEFAULT '',
  zone_id INT NOT NULL DEFAULT 0,
  PRIMARY KEY (address_id),
  KEY customer_id (customer_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE zone (
  zone_id INT NOT NULL AUTO_INCREMENT,
  code VARCHAR(32) NOT NULL,
  PRIMARY KEY (zone_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE product (
  product_id INT NOT NULL,
  model VARCHAR(64) NOT NULL DEFAULT '',
  sku VARCHAR(64) NOT NULL DEFAULT '',
  upc VARCHAR(12) NOT NULL DEFAULT '',
  ean VARCHAR(14) NOT NULL DEFAULT '',
  jan VARCHAR(13) NOT NULL DEFAULT '',
  isbn VARCHAR(17) NOT NULL DEFAULT '',
  mpn VARCHAR(64) NOT NULL DEFAULT '',
  location VARCHAR(128) NOT NULL DEFAULT '',
  quantity DECIMAL(15,4) NOT NULL DEFAULT 0,
  stock_status_id INT NOT NULL DEFAULT 0,
  image VARCHAR(255) NULL,
  manufacturer_id INT NOT NULL DEFAULT 0,
  shipping TINYINT NOT NULL DEFAULT 1,
  price DECIMAL(15,4) NOT NULL DEFAULT 0,
  points INT NOT NULL DEFAULT 0,
  tax_class_id INT NOT NULL DEFAULT 0,
  date_available DATETIME NULL,
  weight DECIMAL(15,8) NOT NULL DEFAULT 0,
  weight_class_id INT NOT NULL DEFAULT 0,
  length DECIMAL(15,8) NOT NULL DEFAULT 0,
  length_class_id INT NOT NULL DEFAULT 0,
  width DECIMAL(15,8) NOT NULL DEFAULT 0,
  height DECIMAL(15,8) NOT NULL DEFAULT 0,
  sort_order INT NOT NULL DEFAULT 0,
  status TINYINT NOT NULL DEFAULT 0,
  date_added DATETIME NULL,
  date_modified DATETIME NULL,
  viewed INT NOT NULL DEFAULT 0,
  youtube VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (product_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE product_description (
  product_id INT NOT NULL,
  language_id INT NOT NULL,
  name VARCHAR(255) NOT NULL DEFAULT '',
  description TEXT NULL,
  meta_description VARCHAR(255) NOT NULL DEFAULT '',
  meta_keyword VARCHAR(255) NOT NULL DEFAULT '',
  tag TEXT NULL,
  PRIMARY KEY (product_id, language_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE product_to_category (
  product_id INT NOT NULL,
  category_id INT NOT NULL,
  PRIMARY KEY (product_id, category_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE product_to_store (
  product_id INT NOT NULL,
  store_id INT NOT NULL DEFAULT 0,
  PRIMARY KEY (product_id, store_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE category (
  category_id INT NOT NULL,
  image VARCHAR(255) NULL,
  parent_id INT NOT NULL DEFAULT 0,
  top TINYINT NOT NULL DEFAULT 0,
  `column` INT NOT NULL DEFAULT 0,
  sort_order INT NOT NULL DEFAULT 0,
  status TINYINT NOT NULL DEFAULT 0,
  date_added DATETIME NULL,
  date_modified DATETIME NULL,
  PRIMARY KEY (category_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE category_description (
  category_id INT NOT NULL,
  language_id INT NOT NULL,
  name VARCHAR(255) NOT NULL DEFAULT '',
  PRIMARY KEY (category_id, language_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE category_to_store (
  category_id INT NOT NULL,
  store_id INT NOT NULL,
  PRIMARY KEY (category_id, store_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE setting (
  setting_id INT NOT NULL AUTO_INCREMENT,
  store_id INT NOT NULL DEFAULT 0,
  code VARCHAR(128) NOT NULL DEFAULT 'config',
  `key` VARCHAR(128) NOT NULL,
  value TEXT NULL,
  PRIMARY KEY (setting_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
