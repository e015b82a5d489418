#include "dav/ui/mainwindow/pages/checkoutpage.h"

#include "dav/core/sale/pdventry.h"
#include "dav/ui/widgets/stringgrid.h"
#include "shared/ui/forms.h"

#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace dav {

using namespace shared::ui;

namespace {

const QList<int> kColumnWidths{24, 60, 340, 62, 62, 65, 20, 64};
constexpr int kAlturaFonte = 13;  // pixels
constexpr int kMaxCodBarra = 40;

// The widths were drawn for a narrow font on a 1024-pixel screen: on a
// smaller screen or with a wider font a quantity or an amount would wrap or
// be cut. Every column but the description widens to its widest value (and
// its title in SGCAB) as the values come; the description gives up what
// they take, and SGCAB keeps the grid's widths.
class PdvColumnFit : public QObject {
public:
    PdvColumnFit(StringGrid &grid, StringGrid &heading) : QObject(&grid), grid_(grid), heading_(heading)
    {
        // To the pixel: the heading's font, larger than the grid's, would
        // hold its narrow columns wider and move every title off its column.
        heading.horizontalHeader()->setMinimumSectionSize(0);
        for (StringGrid *view : {&grid, &heading})
            connect(view->model(), &QAbstractItemModel::dataChanged, this,
                    [this, view](const QModelIndex &first, const QModelIndex &last) {
                        fit(*view, first.row(), last.row());
                    });
    }

private:
    // Widens to rows first..last of `view`; the widths only grow.
    void fit(StringGrid &view, int first, int last)
    {
        QHeaderView &columns = *grid_.horizontalHeader();
        for (int column = 0; column < view.model()->columnCount(); ++column) {
            if (column == PdvColDescricao) continue;
            int widest = columns.sectionSize(column);
            for (int row = first; row <= last; ++row)
                widest = std::max(widest, cellWidthNeeded(&view, view.model()->index(row, column)));
            columns.resizeSection(column, widest);
        }
        int others = 0;
        for (int column = 0; column < columns.count(); ++column)
            if (column != PdvColDescricao) others += columns.sectionSize(column);
        const int room = grid_.viewport()->width() - others;
        const int title = cellWidthNeeded(&heading_, heading_.model()->index(0, PdvColDescricao));
        if (room < columns.sectionSize(PdvColDescricao))
            columns.resizeSection(PdvColDescricao, std::max(room, title));
        for (int column = 0; column < heading_.model()->columnCount(); ++column)
            heading_.setColumnWidth(column, columns.sectionSize(column));
    }

    StringGrid &grid_;
    StringGrid &heading_;
};

// A caption above its field in the entry panel.
QLineEdit *captioned(QWidget *parent, const QString &caption, const QRect &field)
{
    label(parent, caption, QRect(field.x(), field.y() - 18, field.width(), 16));
    QLineEdit *created = edit(parent, field);
    setFontOf(created, 14, true);
    return created;
}

}  // namespace

CheckoutPage::CheckoutPage(QWidget *parent) : QWidget(parent)
{
    LBUsuario = label(this, {}, QRect(10, 6, 380, 20));
    setFontOf(LBUsuario, 11, true);
    label(this, QStringLiteral("Caixa:"), QRect(400, 6, 45, 20));
    lbNCaixa = label(this, {}, QRect(448, 6, 80, 20));
    setFontOf(lbNCaixa, 11, true);

    SGCAB = new StringGrid(1, kColumnWidths.mid(0, kPdvGridColumns - 1), QRect(10, 30, 704, 26), this);
    SGCAB->setFocusPolicy(Qt::NoFocus);
    SG_PDV = new StringGrid(1, kColumnWidths, QRect(10, 58, 704, 330), this);
    QFont fonte(QStringLiteral("Arial Narrow"));
    fonte.setPixelSize(kAlturaFonte);
    SG_PDV->setFont(fonte);
    SG_PDV->setSelectionBehavior(QAbstractItemView::SelectRows);
    SG_PDV->setSelectionMode(QAbstractItemView::SingleSelection);
    SG_PDV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SG_PDV->setWordWrap(false);
    new PdvColumnFit(*SG_PDV, *SGCAB);

    Panel8 = label(this, {}, QRect(10, 392, 704, 40));
    Panel8->setAutoFillBackground(true);
    Panel8->setStyleSheet(QStringLiteral("background: white;"));
    setFontOf(Panel8, 16, true);

    Panel12 = panel(this, QRect(10, 436, 704, 100));
    EDCodBarra = captioned(Panel12, QStringLiteral("CÓDIGO DE BARRAS"), QRect(8, 24, 260, 32));
    keepUpperCase(EDCodBarra);
    EDCodBarra->setMaxLength(kMaxCodBarra);
    EDQtde = captioned(Panel12, QStringLiteral("QUANTIDADE"), QRect(276, 24, 120, 32));
    EDVrUnit = captioned(Panel12, QStringLiteral("VALOR UNITÁRIO"), QRect(404, 24, 140, 32));
    EDVrTotal = captioned(Panel12, QStringLiteral("VALOR TOTAL"), QRect(552, 24, 144, 32));
    for (QLineEdit *shown : {EDQtde, EDVrUnit, EDVrTotal}) shown->setAlignment(Qt::AlignRight);
    EDVrUnit->setReadOnly(true);
    EDVrTotal->setReadOnly(true);
    label(Panel12, QStringLiteral("NItens:"), QRect(8, 70, 50, 20));
    LabelItens = label(Panel12, QStringLiteral("0"), QRect(60, 70, 80, 20));

    auto *atalhos = new QGroupBox(QStringLiteral("Atalhos"), this);
    atalhos->setGeometry(724, 30, 280, 160);
    int y = 18;
    for (const char16_t *text : {u"F1 - Menu", u"F3 - Produtos", u"F4 - Calculadora", u"F6 - Canc. Itens",
                                 u"F7 - Canc. DAV", u"F8 - Sair", u"F10 - Fech. Cliente", u"F11 - Fechamento"}) {
        label(atalhos, QString::fromUtf16(text), QRect(10, y, 260, 16));
        y += 17;
    }
}

UnidadeFracionaPanel::UnidadeFracionaPanel(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setGeometry(300, 240, 420, 150);
    Label165 = label(this, {}, QRect(15, 10, 390, 24));
    setFontOf(Label165, 12, true);
    Panel18 = panel(this, QRect(10, 40, 400, 56));
    Label164 = label(Panel18, {}, QRect(15, 4, 300, 22));
    label(Panel18, QStringLiteral("UN"), QRect(330, 4, 40, 22));
    Label166 = label(Panel18, {}, QRect(15, 28, 300, 22));
    Button13 = button(this, QStringLiteral("Ok"), QRect(120, 108, 80, 30));
    BTClicaOK = button(this, QStringLiteral("Clica no OK"), QRect(220, 108, 100, 30));
    hide();
}

}  // namespace dav
