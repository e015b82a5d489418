#pragma once
// One page with a plain, a bold, an expanded and a compressed text, shared by
// the capture and ESC/P tests.

#include "platform/print/textpage.h"

inline void placeSamplePage(print::TextPage &page)
{
    using print::Style;
    page.TamanhoQteColunas = 40;
    page.TamanhoQteLinhas = 6;
    page.FonteTamanhoPadrao = print::Pitch::S10cpp;
    page.Abrir();
    page.Imp(1, 1, "PLAIN");
    page.ImpF(2, 3, "BOLD", Style::negrito);
    page.ImpF(3, 1, "WIDE", Style::expandido);
    page.ImpF(4, 5, "SMALL", Style::comp17);
    page.Imp(4, 12, "X");
}
