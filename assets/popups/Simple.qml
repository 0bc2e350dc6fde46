import QtQuick
import Plovik

NoticePopup {}
