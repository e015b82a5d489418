#pragma once
// Debian's libmariadb-dev ships mysql/client_plugin.h, which includes this
// header, without it. The declarations Vitrine takes from client_plugin.h
// (its connection plugin, mysqlconector.cpp) need only the name of the type.
typedef struct st_ma_compress_ctx ma_compress_ctx;
