import QtQuick
import Plovik

QuestionPopup {
    hopesForYes: false
}
