import QtQuick
import Plovik

NoticePopup {
    headerKey: "MaintenancePopupTitle"
    icon: "wrench"
    hasButton: false
}
