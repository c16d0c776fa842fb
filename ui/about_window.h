#pragma once

#include "ratio_picture.h"
#include "sys_info_starter.h"
#include "sysinfo_message_box.h"

#include <QDialog>

class QLabel;

// The version window: title, version and credit over the sphere picture, an OK
// button and a button that starts the system's information tool.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    frmAbout(QWidget* owner, const SysInfoServices& services);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void load();

    RatioPicture background_;
    RatioPicture icon_;
    QLabel* picIcon_;
    QLabel* lblTitle_;
    QLabel* lblVersion_;
    SysInfoMessageBox messageBox_;
    SysInfoStarter starter_;
};

// The VERSION command: shows the About window modal over its owner and returns
// once it is closed. The owner's timers keep running meanwhile.
void showAboutWindow(QWidget* owner, const SysInfoServices& services);
