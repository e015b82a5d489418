#include "escriba/core/pdvimport/terminaltables.h"

namespace escriba::terminal {

using pdv::Field;
using pdv::FieldType;
using pdv::Index;
using pdv::TableDef;

namespace {

Field text(const char *name, int size) { return {QString::fromLatin1(name), FieldType::Text, size}; }
Field of(const char *name, FieldType type) { return {QString::fromLatin1(name), type, 0}; }

std::vector<Field> slotFields()
{
    std::vector<Field> fields;
    for (int n = 1; n <= 15; ++n) {
        fields.push_back({QStringLiteral("T%1").arg(n), FieldType::Text, 5});
        fields.push_back({QStringLiteral("V%1").arg(n), FieldType::Currency, 0});
    }
    return fields;
}

}  // namespace

const TableDef &cupom()
{
    static const TableDef def{
        {of("registro", FieldType::AutoInc), of("cupom", FieldType::Integer), of("data", FieldType::Date),
         text("cliente", 6), text("formapag", 20), of("valorpago", FieldType::Currency),
         of("total", FieldType::Currency), text("CondPgto", 10), text("Acres_Desc", 1),
         of("ValorAcres_Desc", FieldType::Currency), of("colaborador", FieldType::Integer), text("status_cp", 10),
         of("HoraAbertura", FieldType::Time), of("HoraFechamento", FieldType::Time),
         of("HoraSubtotal", FieldType::Time), of("ValorCupom", FieldType::Currency), text("DA", 6), text("OS", 6),
         text("Prevenda", 20)},
        {QStringLiteral("registro")},
        {Index{kCupomByData, {QStringLiteral("data")}}}};
    return def;
}

const TableDef &cupom2()
{
    static const TableDef def{
        {of("registro", FieldType::AutoInc), of("nItem", FieldType::Float), of("Cupom", FieldType::Integer),
         of("ordem", FieldType::Integer), of("codpro", FieldType::Integer), text("codbarra", 20),
         of("quantidade", FieldType::Float), of("preco", FieldType::Currency), text("aliquota_it", 4),
         text("status_it", 10), of("Total", FieldType::Currency), text("Descr_it", 29),
         of("perc_desc", FieldType::Currency), of("Rat_Dg", FieldType::Currency), of("Rat_Acres", FieldType::Currency)},
        {QStringLiteral("registro")},
        {Index{kCupom2ByCupom, {QStringLiteral("Cupom"), QStringLiteral("ordem")}}}};
    return def;
}

const TableDef &confImp()
{
    static const TableDef def{
        {of("COD_TERMINAL", FieldType::Integer), of("REGISTRO", FieldType::Integer), text("IMPRESSORA", 15),
         of("PORTA", FieldType::Integer), text("CaminhoMapear", 40), text("NSerieMaq", 20), text("NEQUIPCUPOM", 3),
         text("MODELODOCF", 2), of("CRO", FieldType::Integer), text("ISSSEQUENCIA", 3)},
        {},
        {}};
    return def;
}

const TableDef &aliq()
{
    static const TableDef def{{of("Aliq", FieldType::Float), text("Sequencia", 4)},
                              {},
                              {Index{kAliqByAliq, {QStringLiteral("Aliq"), QStringLiteral("Sequencia")}}}};
    return def;
}

const TableDef &resumoD()
{
    static const TableDef def = [] {
        TableDef made{{of("Data_Mov", FieldType::Date), of("SeqIni", FieldType::Integer),
                       of("SeqFin", FieldType::Integer), of("NReducoes", FieldType::Integer),
                       of("VlVendaB", FieldType::Currency), of("VlTotGeral", FieldType::Currency),
                       of("Cro_Mov", FieldType::Integer)},
                      {},
                      {Index{kResumoDByData, {QStringLiteral("Data_Mov")}}}};
        for (Field &slot : slotFields()) made.fields.push_back(std::move(slot));
        return made;
    }();
    return def;
}

const QStringList &cupomColumns()
{
    static const QStringList columns{"REGISTRO",     "CUPOM",          "DATA",         "CLIENTE",    "FORMAPAG",
                                     "VALORPAGO",    "TOTAL",          "CONDPGTO",     "ACRES_DESC", "VALORACRES_DESC",
                                     "COLABORADOR",  "STATUS_CP",      "HORAABERTURA", "HORAFECHAMENTO",
                                     "HORASUBTOTAL", "VALORCUPOM",     "DA",           "OS",         "PREVENDA"};
    return columns;
}

const QStringList &cupom2Columns()
{
    static const QStringList columns{"NITEM",    "CUPOM",       "ORDEM",     "CODPRO", "CODBARRA",
                                     "QUANTIDADE", "PRECO",     "ALIQUOTA_IT", "STATUS_IT", "TOTAL",
                                     "DESCR_IT", "PERC_DESC",   "RAT_DG",    "RAT_ACRES"};
    return columns;
}

const QStringList &confImpColumns()
{
    static const QStringList columns{"COD_TERMINAL", "REGISTRO",    "IMPRESSORA", "PORTA", "CAMINHOMAPEAR",
                                     "NSERIEMAQ",    "NEQUIPCUPOM", "MODELODOCF", "CRO",   "ISSSEQUENCIA"};
    return columns;
}

const QStringList &resumoDColumns()
{
    static const QStringList columns = [] {
        QStringList made{"DATA_MOV", "SEQINI", "SEQFIN", "NREDUCOES", "VLVENDAB", "VLTOTGERAL", "CRO_MOV"};
        for (int n = 1; n <= 15; ++n) made << QStringLiteral("T%1").arg(n) << QStringLiteral("V%1").arg(n);
        return made;
    }();
    return columns;
}

}  // namespace escriba::terminal
