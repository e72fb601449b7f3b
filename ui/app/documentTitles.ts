export const tutorTitle = "Lumbrasa Typing Tutor";
export const notFoundTitle = "404: This page could not be found.";
