-- A restaurant system's database, as the bridge's tests make it: its sales
-- with their items, products, customers and categories, and the order table
-- whose open orders the connection probes. The system's own schema has more.

CREATE TABLE pedidos (
  id INT NOT NULL AUTO_INCREMENT,
  status INT NOT NULL DEFAULT 0,
  PRIMARY KEY (id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE tec_sales (
  id INT NOT NULL AUTO_INCREMENT,
  date DATETIME NOT NULL,
  customer_id INT NOT NULL,
  customer_name VARCHAR(55) NOT NULL DEFAULT '',
  total DECIMAL(25,4) NOT NULL DEFAULT 0,
  status VARCHAR(20) NULL,
  nf_numero INT NULL,
  PRIMARY KEY (id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE tec_sale_items (
  id INT NOT NULL AUTO_INCREMENT,
  sale_id INT NOT NULL,
  product_id INT NOT NULL,
  quantity DECIMAL(15,4) NOT NULL DEFAULT 0,
  unit_price DECIMAL(25,4) NOT NULL DEFAULT 0,
  subtotal DECIMAL(25,4) NOT NULL DEFAULT 0,
  PRIMARY KEY (id),
  KEY sale_id (sale_id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE tec_products (
  id INT NOT NULL AUTO_INCREMENT,
  code VARCHAR(50) NOT NULL,
  name VARCHAR(255) NOT NULL DEFAULT '',
  category_id INT NOT NULL DEFAULT 1,
  price DECIMAL(25,4) NOT NULL DEFAULT 0,
  cost DECIMAL(25,4) NULL,
  quantity DECIMAL(15,4) NULL,
  details VARCHAR(1000) NULL,
  unit VARCHAR(20) NULL,
  ncm VARCHAR(20) NULL,
  cest VARCHAR(20) NULL,
  cfop VARCHAR(10) NULL,
  cfop2 VARCHAR(10) NULL,
  PRIMARY KEY (id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE tec_customers (
  id INT NOT NULL AUTO_INCREMENT,
  name VARCHAR(55) NOT NULL DEFAULT '',
  endereco VARCHAR(100) NULL,
  bairro VARCHAR(60) NULL,
  cidade VARCHAR(60) NULL,
  codigocidade VARCHAR(10) NULL,
  estado VARCHAR(2) NULL,
  cep VARCHAR(10) NULL,
  phone VARCHAR(20) NULL,
  cf1 VARCHAR(20) NULL,
  numero VARCHAR(10) NULL,
  email VARCHAR(100) NULL,
  PRIMARY KEY (id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE tec_categories (
  id INT NOT NULL AUTO_INCREMENT,
  name VARCHAR(55) NOT NULL DEFAULT '',
  PRIMARY KEY (id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
