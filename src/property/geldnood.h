#pragma once

class Engine;

// The pieces of debt resolution that the files of this folder share. All act on the current
// player (`beurt`) as the debtor and `schuldeiser` as the creditor.

// A computer debtor hands squares over to a player creditor instead of paying: looks for the
// squares, settles the rest in cash, and hands the turn on, or goes bankrupt when nothing will
// do. `reserve` is the mortgage reserve as it stood when debt resolution began.
void computerGeeftWeg(Engine& e, int reserve);

// The computer's bankruptcy: the end of debt resolution when nothing else works, or at once
// when it gave up.
void computerFaillissement(Engine& e);

// The winner's sound and message, when one player is left.
void meldWinnaar(Engine& e);

// Debt resolution is done with the debtor: the observer hears of it, and the handover takes the
// game on (which pays a debt the cash now covers).
void gaVerder(Engine& e);
// ... or the main window's activation does, after a bankruptcy.
void activeerNaFaillissement(Engine& e);
// Tells the observer that debt resolution starts, or ends without going on itself.
void meldGeldnood(Engine& e, bool begin);

// "Volgende >" while a person in debt chooses property for the creditor: weighs the offer, and
// settles the debt when the creditor accepts it.
void persoonWeggeefVoorstel(Engine& e);
