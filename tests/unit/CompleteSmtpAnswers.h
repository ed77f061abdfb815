#pragma once
// Answers that pass every check before saving: Verizon's APN, delivery by e-mail through
// smtp.example.com to me@example.com. Tests change one answer at a time from here.

#include "answers/ValidationRules.h"

inline AnswersToCheck CompleteSmtpAnswers()
{
    AnswersToCheck a;
    a[Answer::Apn] = "vzwinternet";
    a.smtpDelivery = true;
    a[Answer::SmtpServer] = "smtp.example.com";
    a[Answer::SenderEmail] = "camera@example.com";
    a[Answer::SmtpPassword] = "secret";
    a[Answer::SmtpPort] = "465";
    a[Answer::RecipientEmail1] = "me@example.com";
    return a;
}
