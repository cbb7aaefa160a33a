// The language and task numbers shared by the engine, the parameter set, the batch commands,
// the parameter files and the data preparation.
#pragma once

enum LanguageCode { Dutch = 1, English = 2, French = 3, German = 4 };

enum TaskCode {
  NW_Checking = 1,
  NW_Generation = 2,
  W_Checking = 3,
  W_Generation = 4,
  W_Generation_List = 5,
  NW_Generation_List = 6
};
