import QtQuick
import Plovik

NoticePopup {
    headerKey: "AnnouncementPopupTitle"
    icon: "bell"
}
