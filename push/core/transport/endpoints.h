#pragma once
// Every address of the mobile management web service that the push
// programs use: the posts, one per dataset, and the schedule query. The
// host is a setting of the installation (server.h).

#include <QString>

namespace push {

// A post's script and function: /apimobile/post/<script>.php?funcao=<funcao>.
struct Endpoint {
    const char *script;
    const char *funcao;
};

namespace endpoints {
inline constexpr Endpoint Notificacao{"post_notificacao", "post_notificacao"};
inline constexpr Endpoint Empresa{"post_empresa", "post_emp"};
inline constexpr Endpoint Usuario{"post_usuario", "post_usu"};
inline constexpr Endpoint Fat_FormaPGTO{"pos_fat_formapgto", "post_formpgto"};
inline constexpr Endpoint Fat_Subgrupo{"post_subgrupo", "post_subgrupo"};
inline constexpr Endpoint Fat_Grupo{"post_grupo", "post_grupo"};
inline constexpr Endpoint Fat_Dia{"post_dia_mescorrente", "post_fat_diacorrente"};
inline constexpr Endpoint Fat_Semana{"post_fat_semana", "post_semana"};
inline constexpr Endpoint Fat_Mes{"post_fat_meses", "post_fat_meses"};
inline constexpr Endpoint Fat_Vendedor{"post_fat_vendedor", "post_vendedor"};
inline constexpr Endpoint Fat_Vendedor_dia{"post_fat_vend_dia", "post_vendedor"};
inline constexpr Endpoint Fat_20Produtos{"post_fat_20vend", "post_20vend"};
inline constexpr Endpoint Fat_Horas{"post_horas", "post_horas"};
inline constexpr Endpoint Fat_Horas_dia{"post_horas_dia", "post_horas_dia"};
inline constexpr Endpoint ContasPagar{"post_contas_pagar", "post_pagar"};
inline constexpr Endpoint ContasReceber{"post_contas_receber", "post_receber"};
inline constexpr Endpoint MovContabil{"post_mov_contab", "post_mov_contab"};
inline constexpr Endpoint MovContabilSaldo{"post_mov_contab", "post_saldo_contab"};
inline constexpr Endpoint Auditoria{"pos_auditoria", "post_audito"};
inline constexpr Endpoint Pessoas{"post_pessoas", "post_usu"};
inline constexpr Endpoint Relacao{"post_relacao", "post_relacao"};
inline constexpr Endpoint CApagar_Detal{"post_capagar_detal", "post_capagar_det"};
}  // namespace endpoints

// "<script>?funcao=<funcao>", as the log names a post.
QString endpointName(const Endpoint &endpoint);
// The post's address on `host` ("https://host").
QString postAddress(const QString &host, const Endpoint &endpoint);
// The schedule query of a company on `host`; the CNPJ as stored,
// percent-encoded.
QString scheduleAddress(const QString &host, const QString &cnpj);

}  // namespace push
