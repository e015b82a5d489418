#pragma once
// The whole Firebird layer in one include.

#include "platform/fb/credentials.h"
#include "platform/fb/database.h"
#include "platform/fb/error.h"
#include "platform/fb/query.h"
#include "platform/fb/retry.h"
#include "platform/fb/row.h"
#include "platform/fb/script.h"
#include "platform/fb/statement.h"
#include "platform/fb/statementcache.h"
#include "platform/fb/transaction.h"
#include "platform/fb/value.h"
