#pragma once
// The reference lists of the closing tab's seller and delivery-person
// fields. The single look-ups are in closing.h.

#include <QString>

#include <vector>

namespace dav {

class TDM_NEW;

struct Funcionario {
    QString codigo;
    QString nome;
    QString cargo;
};
// Every employee, by CODIGO. Failures throw.
std::vector<Funcionario> funcionarios(TDM_NEW &dm);
// The delivery people and professionals (CARGO "ENTREGADOR" or
// "PROFISSION"), by CODIGO. Failures throw.
std::vector<Funcionario> entregadores(TDM_NEW &dm);

}  // namespace dav
