import QtQuick
import Plovik

NoticePopup {
    headerKey: "NetworkRetryPopupTitle"
    icon: "globe"
    bodyKey: "NetworkRetryPopupContent"
    buttonKey: "NetworkRetryPopupButton"
}
