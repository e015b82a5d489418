#pragma once
// What one company's turn of the push cycle knows, set by the cycle and
// read (some of it replaced) by the datasets.

#include <QString>

namespace push {

struct TurnContext {
    QString vCNPJ;      // EMPRESA.CPF_CGC as stored
    QString vDataHora;  // the turn's start, dd/mm/yyyy hh:nn:ss; the company dataset puts the last DAV's stamp
    QString vMes;       // the current month's name
    QString vAno;       // the current year, four digits
    QString vDataDia;   // today, dd.mm.yyyy
    QString vNumDAV;    // TAB_AUXILIAR NUM_DAV
    QString vDAVSinc;   // TAB_AUXILIAR AG_ULTDAV_PROCESS, or "0" while GESTAO_DTSINC holds a value
    QString vDtGestao;  // the first ten characters of vDataHora, "/" made "."
};

}  // namespace push
