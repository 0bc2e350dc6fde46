import QtQuick
import Plovik

QuestionPopup {}
