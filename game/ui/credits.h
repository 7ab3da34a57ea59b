// The credit screens shown when the player quits.
#pragma once

// The developer, publisher and music credits, one after the other.
void showClosingScreens();
