#include "about_window.h"

#include "control_names.h"
#include "fonts.h"
#include "nolu_version.h"
#include "pictures.h"
#include "taskbar.h"
#include "text_label.h"
#include "twips.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRect>

namespace {

QFont gothic(double points, bool bold = false)
{
    QFont font = fonts::sized(fonts::gothicProportional, points);
    font.setBold(bold);
    return font;
}

// Magenta text straight on the background picture, wrapped and cut at its box.
QLabel* magentaLabel(QWidget* parent, const char* name, const QRect& box, const QFont& font)
{
    QLabel* label = makeTextLabel(name, QString(), font, box, parent);
    label->setTextFormat(Qt::PlainText);
    setTextColour(label, QColor(255, 0, 255));
    return label;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QRect& box)
{
    auto* pushButton = new QPushButton(caption, parent);
    pushButton->setObjectName(name);
    pushButton->setGeometry(box);
    return pushButton;
}

QLabel* iconBox(QWidget* parent, const QPixmap& icon)
{
    auto* box = new QLabel(parent);
    box->setObjectName(controlNames::about::icon);
    box->setGeometry(pixelRect(layout::about::icon));
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(2);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setAutoFillBackground(true);
    box->setBackgroundRole(QPalette::Button);
    box->setPixmap(icon);
    box->setFocusPolicy(Qt::StrongFocus);
    return box;
}

} // namespace

frmAbout::frmAbout(QWidget* owner, const SysInfoServices& services)
    : QDialog(owner,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , background_(pictures::of(pictures::aboutBackground, devicePixelRatioF()))
    , icon_(pictures::of(pictures::icon, devicePixelRatioF()))
    , messageBox_(this)
    , starter_(services, messageBox_)
{
    setObjectName(controlNames::about::window);
    setModal(true);
    setWindowIcon(pictures::windowIcon(devicePixelRatioF()));
    // Not centred on the game window: placed where the layout says.
    setFixedSize(pixelSize(layout::about::clientArea));
    setGeometry(pixelRect(layout::about::clientArea));

    // Created bottommost first, so each control covers those made before it.
    // The stand-in gothic sets half-width kana a little wider than the face this
    // window was laid out for; narrowed by 3 % the version keeps to one line.
    QFont versionFont = gothic(14.25);
    versionFont.setStretch(97);
    lblVersion_ = magentaLabel(this, controlNames::about::version, pixelRect(layout::about::version), versionFont);
    lblTitle_ = magentaLabel(this, controlNames::about::title, pixelRect(layout::about::title), gothic(21.75, true));
    magentaLabel(this, controlNames::about::credit, pixelRect(layout::about::credit), gothic(14.25))
        ->setText(QStringLiteral("Nolu 開発ﾁｰﾑ"));
    auto* cmdSysInfo = button(this, controlNames::about::sysInfoButton, QStringLiteral("ｼｽﾃﾑ情報(&S)..."),
                              pixelRect(layout::about::sysInfoButton));
    auto* cmdOK = button(this, controlNames::about::okButton, QStringLiteral("OK"), pixelRect(layout::about::okButton));
    cmdOK->setDefault(true);
    picIcon_ = iconBox(this, icon_.at(devicePixelRatioF()));

    setTabOrder(cmdOK, picIcon_);
    setTabOrder(picIcon_, cmdSysInfo);
    cmdOK->setFocus();

    // Esc and the close box reject the dialog, which closes it as OK does.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { starter_.StartSysInfo(); });

    load();
    keepOutOfTaskBar(this);
}

void frmAbout::load()
{
    setWindowTitle(QString::fromUtf8(kProgramTitle) + QStringLiteral("のﾊﾞｰｼﾞｮﾝ情報"));
    lblVersion_->setText(
        QStringLiteral("ﾊﾞｰｼﾞｮﾝ %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision));
    lblTitle_->setText(QString::fromUtf8(kProgramTitle));
}

void frmAbout::paintEvent(QPaintEvent*)
{
    // A change of the screen's pixel ratio repaints the whole window, this first.
    const qreal ratio = devicePixelRatioF();
    if (!icon_.isFor(ratio))
        picIcon_->setPixmap(icon_.at(ratio));
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_.at(ratio));
}

void showAboutWindow(QWidget* owner, const SysInfoServices& services)
{
    frmAbout window(owner, services);
    window.exec();
}
