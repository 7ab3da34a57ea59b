// The notice of a ball out of play: picture and sounds over the current view.
#pragma once

// 1, when the sounds have ended.
int outOfPlayNotice(int player);
